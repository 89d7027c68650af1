// The scene types of chapter 4, for the app's list of component types.
#pragma once

namespace sg {

class TypeRegistry;

void RegisterChapter4Types(TypeRegistry& registry);

}  // namespace sg
