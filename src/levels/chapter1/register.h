// The scene types of chapter 1, for the app's list of component types.
#pragma once

namespace sg {

class TypeRegistry;

void RegisterChapter1Types(TypeRegistry& registry);

}  // namespace sg
