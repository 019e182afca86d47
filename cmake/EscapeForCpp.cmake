# SPDX-License-Identifier: GPL-3.0-or-later
# A text as it goes between the quotes of a C++ string literal: backslashes and quotes escaped.
function(escape_for_cpp value out)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
