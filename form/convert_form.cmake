# SPDX-License-Identifier: GPL-3.0-or-later
# Turns the stored form (a Qt Designer .ui file) into the C++ control table that every window
# lays itself out from. Run as a script:
#   cmake -DFORM=Unit1.ui -DOUTPUT=form_table.h -P convert_form.cmake
# Only what the table holds is read: the controls of the client area in their order of
# declaration, with their geometry, text, font, check, fill, accessible texts and decoration
# mark, and the tab order.
cmake_minimum_required(VERSION 3.25)

if(NOT FORM OR NOT OUTPUT)
  message(FATAL_ERROR "usage: cmake -DFORM=<form.ui> -DOUTPUT=<table.h> -P convert_form.cmake")
endif()

function(xml_unescape value out)
  string(REPLACE "&lt;" "<" value "${value}")
  string(REPLACE "&gt;" ">" value "${value}")
  string(REPLACE "&quot;" "\"" value "${value}")
  string(REPLACE "&apos;" "'" value "${value}")
  string(REPLACE "&amp;" "&" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/EscapeForCpp.cmake)

function(cpp_string value out)
  escape_for_cpp("${value}" value)
  set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()

file(STRINGS "${FORM}" lines ENCODING UTF-8)

set(controls "")      # names, in order of declaration
set(stack "")         # the widgets the current line is nested in
set(tabstops "")
set(property "")
foreach(line IN LISTS lines)
  if(line MATCHES "<widget class=\"([A-Za-z]+)\" name=\"([A-Za-z0-9_]+)\"")
    set(class "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}")
    list(LENGTH stack depth)
    set(parent "")
    if(depth GREATER 0)
      list(GET stack -1 parent)
    endif()
    list(APPEND stack "${name}")
    if(depth EQUAL 0)
      set(form_widget "${name}")  # the window itself: its geometry is the form's
      set(${name}_class "")
    elseif(name STREQUAL "ClientArea")
      set(${name}_class "")  # the controls' parent: its font is the form's
    endif()
    if(parent STREQUAL "ClientArea")
      list(APPEND controls "${name}")
      set(${name}_class "${class}")
      foreach(field x y width height text pointsize bold checked fill name description decorative)
        set(${name}_${field} "")
      endforeach()
    endif()
    continue()
  endif()
  if(line MATCHES "</widget>")
    list(POP_BACK stack)
    continue()
  endif()
  if(line MATCHES "<tabstop>([A-Za-z0-9_]+)</tabstop>")
    list(APPEND tabstops "${CMAKE_MATCH_1}")
    continue()
  endif()

  list(LENGTH stack depth)
  if(depth EQUAL 0)
    continue()
  endif()
  list(GET stack -1 current)
  if(NOT DEFINED ${current}_class)
    continue()  # the scroll box and the client area
  endif()

  if(line MATCHES "<property name=\"([A-Za-z]+)\"")
    set(property "${CMAKE_MATCH_1}")
  endif()
  if(property STREQUAL "geometry" AND line MATCHES "<(x|y|width|height)>(-?[0-9]+)</")
    set(${current}_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
  elseif(property STREQUAL "font" AND line MATCHES "<(pointsize|bold)>([a-z0-9]+)</")
    set(${current}_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
  elseif(line MATCHES "<string[^>]*>(.*)</string>")
    xml_unescape("${CMAKE_MATCH_1}" value)
    if(property STREQUAL "text")
      set(${current}_text "${value}")
    elseif(property STREQUAL "accessibleName")
      set(${current}_name "${value}")
    elseif(property STREQUAL "accessibleDescription")
      set(${current}_description "${value}")
    endif()
  elseif(line MATCHES "<bool>true</bool>")
    if(property STREQUAL "checked")
      set(${current}_checked true)
    elseif(property STREQUAL "autoFillBackground")
      set(${current}_fill true)
    elseif(property STREQUAL "decorative")
      set(${current}_decorative true)
    endif()
  endif()
endforeach()

if(NOT controls)
  message(FATAL_ERROR "${FORM}: no controls found under ClientArea")
endif()

set(rows "")
foreach(name IN LISTS controls)
  set(class "${${name}_class}")
  if(class STREQUAL "QRadioButton")
    set(kind ckRadioButton)
  elseif(class STREQUAL "QPushButton")
    set(kind ckButton)
  elseif(class STREQUAL "QLineEdit")
    set(kind ckEdit)
  elseif(class STREQUAL "QFrame")
    set(kind ckLine)
  elseif(class STREQUAL "QLabel" AND "${${name}_text}" STREQUAL "" AND name MATCHES "^Image([0-9]+)$")
    set(kind ckPicture)  # ImageN without a text holds picture N
    list(APPEND picture_numbers "${CMAKE_MATCH_1}")
  elseif(class STREQUAL "QLabel")
    set(kind ckLabel)
  else()
    message(FATAL_ERROR "${FORM}: ${name} is a ${class}, which no window knows how to show")
  endif()
  foreach(field x y width height)
    if("${${name}_${field}}" STREQUAL "")
      message(FATAL_ERROR "${FORM}: ${name} has no geometry ${field}")
    endif()
  endforeach()
  list(FIND tabstops "${name}" tab)
  set(pointsize "${${name}_pointsize}")
  if(pointsize STREQUAL "")
    set(pointsize 0)
  endif()
  foreach(flag bold checked fill decorative)
    if(NOT "${${name}_${flag}}" STREQUAL "true")
      set(${name}_${flag} false)
    endif()
  endforeach()
  list(APPEND ${kind}_controls "${name}")
  cpp_string("${name}" quoted_name)
  cpp_string("${${name}_text}" quoted_text)
  cpp_string("${${name}_name}" quoted_accessible_name)
  cpp_string("${${name}_description}" quoted_description)
  string(APPEND rows
    "    {${quoted_name}, ${kind}, {${${name}_x}, ${${name}_y}, ${${name}_width}, ${${name}_height}}, "
    "${quoted_text}, ${pointsize}, ${${name}_bold}, ${tab}, ${${name}_checked}, ${${name}_fill}, "
    "${quoted_accessible_name}, ${quoted_description}, ${${name}_decorative}},\n")
endforeach()

foreach(name IN LISTS tabstops)
  if(NOT name IN_LIST controls)
    message(FATAL_ERROR "${FORM}: the tab order names ${name}, which is not a control")
  endif()
endforeach()

file(CONFIGURE OUTPUT "${OUTPUT}" @ONLY CONTENT
"// Generated from the stored form when the program is built: edit the form, not this file.
#pragma once

#include \"form/control_entry.h\"

namespace form {

// In the form's order of declaration. Columns: name, kind, rectangle, text, font size in points
// (0: the form's font), bold, tab order (-1: none), checked, background filled, accessible
// name, accessible description, decorative.
inline constexpr TControlEntry FormControls[] = {
@rows@};

}  // namespace form
")

# The same controls as X-macro lists, one per kind, so that a window declares its members and
# binds its handlers from the form instead of retyping the names; and the form's own geometry
# (where the window opens and its client size) and the font size of its client area.
if(LIST_OUTPUT)
  foreach(field ${form_widget}_x ${form_widget}_y ${form_widget}_width ${form_widget}_height
                ClientArea_pointsize)
    if("${${field}}" STREQUAL "")
      message(FATAL_ERROR "${FORM}: the form has no ${field}")
    endif()
  endforeach()
  set(lists "")
  foreach(kind ckLabel ckEdit ckRadioButton ckButton ckPicture ckLine)
    string(TOUPPER "${kind}" macro)
    string(REGEX REPLACE "^CK" "BRIVOLT_FORM_" macro "${macro}")
    string(APPEND lists "#define ${macro}S(X)")
    set(index 0)
    foreach(name IN LISTS ${kind}_controls)
      if(kind STREQUAL "ckPicture")
        list(GET picture_numbers ${index} number)
        string(APPEND lists " \\\n    X(${name}, ${number})")
        math(EXPR index "${index} + 1")
      else()
        string(APPEND lists " \\\n    X(${name})")
      endif()
    endforeach()
    string(APPEND lists "\n\n")
  endforeach()
  file(CONFIGURE OUTPUT "${LIST_OUTPUT}" @ONLY CONTENT
"// Generated from the stored form when the program is built: edit the form, not this file.
#pragma once

#include \"form/control_entry.h\"

// The form's controls by kind, in its order of declaration. Pictures carry their number:
// ImageN shows picture N. The selectors and buttons run the handler named after them with
// Click appended.
@lists@namespace form {

// Where the window opens and the size of its client area, in pixels at 96 dots per inch.
inline constexpr TRect DesignedForm = {${${form_widget}_x}, ${${form_widget}_y}, ${${form_widget}_width}, ${${form_widget}_height}};
// The font size of every control that does not set its own.
inline constexpr int FormPointSize = ${ClientArea_pointsize};

}  // namespace form
")
endif()
