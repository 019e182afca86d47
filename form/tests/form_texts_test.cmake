# SPDX-License-Identifier: GPL-3.0-or-later
# Texts the form designer writes that a line-by-line reading would lose: a text over several
# lines, character references, and the characters CMake lists split on. Each goes into the table
# as the window shows it; a text the conversion cannot read stops it with a message naming why.
#   cmake -DCONVERTER=convert_form.cmake -DWORK=folder -P form_texts_test.cmake
file(MAKE_DIRECTORY "${WORK}")

# A form with one label, Label1, whose text property is `text_xml` as the .ui file holds it.
function(convert_label text_xml result output)
  string(REPLACE "¦" ";" text_xml "${text_xml}")
  file(WRITE "${WORK}/form.ui" "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<ui version=\"4.0\">
 <class>TForm1</class>
 <widget class=\"QWidget\" name=\"Form1\">
  <property name=\"geometry\">
   <rect><x>0</x><y>0</y><width>300</width><height>200</height></rect>
  </property>
  <property name=\"designedFrame\" stdset=\"0\">
   <rect>
    <x>10</x>
    <y>20</y>
    <width>308</width>
    <height>227</height>
   </rect>
  </property>
  <property name=\"formPointSize\" stdset=\"0\">
   <number>8</number>
  </property>
  <property name=\"designedBackground\" stdset=\"0\">
   <color><red>240</red><green>240</green><blue>240</blue></color>
  </property>
  <widget class=\"QScrollArea\" name=\"ScrollBox\">
   <widget class=\"QWidget\" name=\"ClientArea\">
    <widget class=\"QLabel\" name=\"Label1\">
     <property name=\"geometry\">
      <rect>
       <x>3</x>
       <y>4</y>
       <width>50</width>
       <height>13</height>
      </rect>
     </property>
     <property name=\"text\">
      ${text_xml}
     </property>
    </widget>
   </widget>
  </widget>
 </widget>
</ui>
")
  file(REMOVE "${WORK}/table.h")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DFORM=${WORK}/form.ui -DOUTPUT=${WORK}/table.h -P ${CONVERTER}
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  set(${result} "${status}" PARENT_SCOPE)
  if(status EQUAL 0)
    file(READ "${WORK}/table.h" table)
    string(REGEX MATCH "[{]\"Label1\"[^\n]*" row "${table}")
    set(${output} "${row}" PARENT_SCOPE)
  else()
    string(REGEX REPLACE "[ \t\r\n]+" " " errors "${errors}")  # as CMake wrapped it
    set(${output} "${errors}" PARENT_SCOPE)
  endif()
endfunction()

# The form's text, then the C++ literal the table must hold for it. These lists are CMake lists,
# so ¦ stands for the semicolons a text or a reference holds.
set(readable
  "<string>first line\nsecond line</string>" "\"first line\\nsecond line\""
  "<string>\n  indented\n</string>" "\"\\n  indented\\n\""
  "<string>a&#10¦b</string>" "\"a\\nb\""
  "<string>&#x41¦&#066¦&#x0436¦&#1078¦</string>" "\"ABжж\""
  "<string>&#x1F600¦</string>" "\"😀\""
  "<string>one¦two [three]</string>" "\"one¦two [three]\""
  "<string>&amp¦#10¦ &lt¦b&gt¦</string>" "\"&#10¦ <b>\""
  "<string notr=\"true\">x\r\ny</string>" "\"x\\ny\"")
# The form's text, then what the message must say.
set(refused
  "<string>never closed" "a <string> is never closed"
  "<string>&#0¦</string>" "&#0¦ is not a character a control can show"
  "<string>&#xD800¦</string>" "&#xD800¦ is not a character a control can show"
  "<string>&#x110000¦</string>" "&#x110000¦ is not a character a control can show"
  "<string>&#99999999999¦</string>" "&#99999999999¦ is not a character a control can show"
  "<string>&nbsp¦</string>" "holds &nbsp¦,")

set(failures "")
while(readable)
  list(POP_FRONT readable text expected)
  string(REPLACE "¦" ";" expected "${expected}")
  convert_label("${text}" status table)
  string(FIND "${table}" "{\"Label1\", ckLabel, {3, 4, 50, 13}, ${expected}," at)
  if(NOT status EQUAL 0 OR at EQUAL -1)
    string(APPEND failures "  ${text}: the table lacks ${expected}\n${table}\n")
  endif()
endwhile()
while(refused)
  list(POP_FRONT refused text expected)
  string(REPLACE "¦" ";" expected "${expected}")
  convert_label("${text}" status errors)
  string(FIND "${errors}" "${expected}" at)
  if(status EQUAL 0 OR at EQUAL -1)
    string(APPEND failures "  ${text}: not refused with \"${expected}\"\n${errors}\n")
  endif()
endwhile()
if(failures)
  message(FATAL_ERROR "texts converted wrongly:\n${failures}")
endif()
message(STATUS "texts over several lines, with references and list characters: ok")
