// The scene types of chapter 2, for the app's list of component types.
#pragma once

namespace sg {

class TypeRegistry;

void RegisterChapter2Types(TypeRegistry& registry);

}  // namespace sg
