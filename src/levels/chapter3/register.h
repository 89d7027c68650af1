// The scene types of chapter 3, for the app's list of component types.
#pragma once

namespace sg {

class TypeRegistry;

void RegisterChapter3Types(TypeRegistry& registry);

}  // namespace sg
