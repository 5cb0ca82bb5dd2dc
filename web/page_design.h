#pragma once
// The window's design (form/design.h) as JSON text for the page, which
// parses it in one go: one crossing instead of one per field.
// Its fields are the table's, under the same names; enums become the names
// the page looks for (kinds, roles, keys, focus kinds), glyphs the names of
// their files in data/glyphs, colours arrays of red, green and blue, and
// empty optionals null.

#include "form/design.h"

#include <string>

namespace greedy::web {

// "closeButton", "distanceResult", ...: how the page names a role.
const char* RoleName(form::Role role);

std::string DesignText();

} // namespace greedy::web
