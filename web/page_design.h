#pragma once
// The window's design (form/design.h) as a JavaScript object for the page.
// Its fields are the table's, under the same names; enums become the names
// the page looks for (kinds, roles, keys, focus kinds), glyphs the names of
// their files in data/glyphs, colours arrays of red, green and blue, and
// empty optionals null.

#include "form/design.h"

#include <emscripten/val.h>

namespace greedy::web {

// "closeButton", "distanceResult", ...: how the page names a role.
const char* RoleName(form::Role role);

emscripten::val DesignObject();

} // namespace greedy::web
