# SPDX-License-Identifier: GPL-3.0-or-later
# A text as it goes between the quotes of a C++ string literal: backslashes, quotes and line
# breaks escaped.
function(escape_for_cpp value out)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  string(REPLACE "\n" "\\n" value "${value}")
  string(REPLACE "\r" "\\r" value "${value}")
  string(REPLACE "\t" "\\t" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
