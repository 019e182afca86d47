# SPDX-License-Identifier: GPL-3.0-or-later
# Turns the stored form (a Qt Designer .ui file) into the C++ control table that every window
# lays itself out from. Run as a script:
#   cmake -DFORM=Unit1.ui -DOUTPUT=form_table.h [-DLIST_OUTPUT=form_lists.h]
#         [-DCMAKE_OUTPUT=form_pictures.cmake] -P convert_form.cmake
# Only what the table holds is read: the controls of the client area in their order of
# declaration, with their geometry, text, font, check, fill, accessible texts and decoration
# mark, and the tab order; of the window itself, its client area, where it opens and how large
# it is with its frame (the designedFrame property) and its font's size (formPointSize).
cmake_minimum_required(VERSION 3.25)

if(NOT FORM OR NOT OUTPUT)
  message(FATAL_ERROR "usage: cmake -DFORM=<form.ui> -DOUTPUT=<table.h> -P convert_form.cmake")
endif()

# The form is read line by line as a CMake list, so the characters a list splits on, and the line
# breaks inside a text, stand in for themselves as bytes no XML text may hold until the text is
# taken out.
string(ASCII 1 list_semicolon)
string(ASCII 2 list_open)
string(ASCII 3 list_close)
string(ASCII 4 text_break)

# A character reference (&#10; or &#x41;) as UTF-8; one that names no character a control can
# show stops the conversion.
function(utf8_character reference code out)
  if(code EQUAL 0 OR (code LESS 32 AND NOT code EQUAL 9 AND NOT code EQUAL 10 AND NOT code EQUAL 13)
     OR (code GREATER_EQUAL 55296 AND code LESS_EQUAL 57343) OR code GREATER 1114111)
    message(FATAL_ERROR "${FORM}: ${reference} is not a character a control can show")
  endif()
  if(code LESS 128)
    set(bytes ${code})
  elseif(code LESS 2048)
    math(EXPR b1 "192 | (${code} >> 6)")
    math(EXPR b2 "128 | (${code} & 63)")
    set(bytes ${b1} ${b2})
  elseif(code LESS 65536)
    math(EXPR b1 "224 | (${code} >> 12)")
    math(EXPR b2 "128 | ((${code} >> 6) & 63)")
    math(EXPR b3 "128 | (${code} & 63)")
    set(bytes ${b1} ${b2} ${b3})
  else()
    math(EXPR b1 "240 | (${code} >> 18)")
    math(EXPR b2 "128 | ((${code} >> 12) & 63)")
    math(EXPR b3 "128 | ((${code} >> 6) & 63)")
    math(EXPR b4 "128 | (${code} & 63)")
    set(bytes ${b1} ${b2} ${b3} ${b4})
  endif()
  string(ASCII ${bytes} character)
  set(${out} "${character}" PARENT_SCOPE)
endfunction()

function(xml_unescape value out)
  string(REPLACE "${list_semicolon}" ";" value "${value}")
  string(REPLACE "${list_open}" "[" value "${value}")
  string(REPLACE "${list_close}" "]" value "${value}")
  string(REPLACE "${text_break}" "\n" value "${value}")
  while(value MATCHES "&#(x[0-9A-Fa-f]+|[0-9]+);")
    set(reference "${CMAKE_MATCH_0}")
    set(number "${CMAKE_MATCH_1}")
    if(number MATCHES "^x0*([0-9A-Fa-f]+)$")
      set(hex "${CMAKE_MATCH_1}")
      string(LENGTH "${hex}" digits)
      if(digits GREATER 6)
        utf8_character("${reference}" 1114112 character)
      endif()
      math(EXPR code "0x${hex}")
    else()
      string(REGEX REPLACE "^0+([0-9])" "\\1" number "${number}")
      string(LENGTH "${number}" digits)
      if(digits GREATER 7)
        utf8_character("${reference}" 1114112 character)
      endif()
      math(EXPR code "${number}")
    endif()
    utf8_character("${reference}" ${code} character)
    string(REPLACE "${reference}" "${character}" value "${value}")
  endwhile()
  if(value MATCHES "&[^;]*;" AND NOT value MATCHES "^([^&]|&(lt|gt|quot|apos|amp);)*$")
    string(REGEX MATCH "&[^;]*;" reference "${value}")
    message(FATAL_ERROR "${FORM}: the text \"${value}\" holds ${reference}, which is not an XML reference")
  endif()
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

file(READ "${FORM}" form_text)
string(REPLACE "\r\n" "\n" form_text "${form_text}")
string(REPLACE ";" "${list_semicolon}" lines "${form_text}")
string(REPLACE "[" "${list_open}" lines "${lines}")
string(REPLACE "]" "${list_close}" lines "${lines}")
# A text that spans lines is joined into one, its line breaks kept.
set(rest "${lines}")
set(lines "")
while(TRUE)
  string(FIND "${rest}" "<string" start)
  if(start EQUAL -1)
    string(APPEND lines "${rest}")
    break()
  endif()
  string(SUBSTRING "${rest}" 0 ${start} before)
  string(SUBSTRING "${rest}" ${start} -1 rest)
  string(FIND "${rest}" "</string>" end)
  if(end EQUAL -1)
    message(FATAL_ERROR "${FORM}: a <string> is never closed")
  endif()
  string(SUBSTRING "${rest}" 0 ${end} text)
  string(SUBSTRING "${rest}" ${end} -1 rest)
  string(REPLACE "\n" "${text_break}" text "${text}")
  string(APPEND lines "${before}${text}")
endwhile()
string(REPLACE "\n" ";" lines "${lines}")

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
    continue()  # the window itself, the scroll box and the client area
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
    list(APPEND picture_boxes "${name}:${${name}_width}:${${name}_height}")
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

# The window itself: its client area, where it opens and how large it is with its frame, and the
# size of the form's font.
set(space "[ \t\r\n]*")
set(rect "<rect>${space}<x>([0-9]+)</x>${space}<y>([0-9]+)</y>${space}<width>([0-9]+)</width>${space}<height>([0-9]+)</height>")
if(NOT form_text MATCHES "</class>${space}<widget [^>]*>${space}<property name=\"geometry\">${space}${rect}")
  message(FATAL_ERROR "${FORM}: the window has no geometry")
endif()
set(client_area "${CMAKE_MATCH_1}, ${CMAKE_MATCH_2}, ${CMAKE_MATCH_3}, ${CMAKE_MATCH_4}")
if(NOT form_text MATCHES "<property name=\"designedFrame\"[^>]*>${space}${rect}")
  message(FATAL_ERROR "${FORM}: the window has no designedFrame rectangle")
endif()
set(designed_frame "${CMAKE_MATCH_1}, ${CMAKE_MATCH_2}, ${CMAKE_MATCH_3}, ${CMAKE_MATCH_4}")
if(NOT form_text MATCHES "<property name=\"formPointSize\"[^>]*>${space}<number>([0-9]+)</number>")
  message(FATAL_ERROR "${FORM}: the window has no formPointSize")
endif()
set(form_point_size "${CMAKE_MATCH_1}")
set(channel "${space}<(red|green|blue)>([0-9]+)</[a-z]+>")
if(NOT form_text MATCHES "<property name=\"designedBackground\"[^>]*>${space}<color[^>]*>${channel}${channel}${channel}")
  message(FATAL_ERROR "${FORM}: the window has no designedBackground colour")
endif()
if(NOT "${CMAKE_MATCH_1}${CMAKE_MATCH_3}${CMAKE_MATCH_5}" STREQUAL "redgreenblue"
   OR CMAKE_MATCH_2 GREATER 255 OR CMAKE_MATCH_4 GREATER 255 OR CMAKE_MATCH_6 GREATER 255)
  message(FATAL_ERROR "${FORM}: the designedBackground colour is not red, green and blue up to 255")
endif()
set(background_hex "#")
foreach(value ${CMAKE_MATCH_2} ${CMAKE_MATCH_4} ${CMAKE_MATCH_6})
  math(EXPR value "${value}" OUTPUT_FORMAT HEXADECIMAL)
  string(REGEX REPLACE "^0x" "" value "${value}")
  string(LENGTH "${value}" digits)
  if(digits EQUAL 1)
    set(value "0${value}")
  endif()
  string(TOLOWER "${value}" value)
  string(APPEND background_hex "${value}")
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

// The window at 96 dots per inch: where it opens and how large it is, frame included; its client
// area; and the size in points of the form's font, which every control without its own takes.
inline constexpr TRect DesignedWindow = {@designed_frame@};
inline constexpr TRect DesignedClientArea = {@client_area@};
inline constexpr int FormPointSize = @form_point_size@;

}  // namespace form
")

# The same controls as X-macro lists, one per kind, so that a window declares its members and
# binds its handlers from the form instead of retyping the names.
if(LIST_OUTPUT)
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
@lists@")
endif()

# The pictures for the build itself, which packs each one into every window's resources, and the
# background, which an installed page's icon and theme take.
if(CMAKE_OUTPUT)
  file(CONFIGURE OUTPUT "${CMAKE_OUTPUT}" @ONLY CONTENT
"# Generated from the stored form: edit the form, not this file.
# Each picture as NAME:WIDTH:HEIGHT, its box's size; NAME.jpg in assets/ is what it shows.
set(BRIVOLT_FORM_PICTURES \"@picture_boxes@\")
# The window's background as designed.
set(BRIVOLT_FORM_BACKGROUND \"@background_hex@\")
")
endif()
