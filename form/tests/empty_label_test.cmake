# SPDX-License-Identifier: GPL-3.0-or-later
# A label without a text that is not named ImageN holds no picture: the conversion keeps it a
# label, so no window looks for a picture number it does not have. The build's own list of
# pictures holds the picture alone, with its box, and the background comes out as the page
# writes colours.
#   cmake -DCONVERTER=convert_form.cmake -DWORK=folder -P empty_label_test.cmake
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/form.ui" [=[<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>TForm1</class>
 <widget class="QWidget" name="Form1">
  <property name="geometry">
   <rect>
    <x>0</x>
    <y>0</y>
    <width>300</width>
    <height>200</height>
   </rect>
  </property>
  <property name="designedFrame" stdset="0">
   <rect>
    <x>10</x>
    <y>20</y>
    <width>308</width>
    <height>227</height>
   </rect>
  </property>
  <property name="formPointSize" stdset="0">
   <number>8</number>
  </property>
  <property name="designedBackground" stdset="0">
   <color>
    <red>10</red>
    <green>171</green>
    <blue>255</blue>
   </color>
  </property>
  <widget class="QScrollArea" name="ScrollBox">
   <widget class="QWidget" name="ClientArea">
    <widget class="QLabel" name="Image2">
     <property name="geometry">
      <rect>
       <x>1</x>
       <y>2</y>
       <width>17</width>
       <height>17</height>
      </rect>
     </property>
    </widget>
    <widget class="QLabel" name="Label20">
     <property name="geometry">
      <rect>
       <x>3</x>
       <y>4</y>
       <width>50</width>
       <height>13</height>
      </rect>
     </property>
    </widget>
   </widget>
  </widget>
 </widget>
</ui>
]=])
execute_process(
  COMMAND ${CMAKE_COMMAND} -DFORM=${WORK}/form.ui -DOUTPUT=${WORK}/table.h
          -DLIST_OUTPUT=${WORK}/lists.h -DCMAKE_OUTPUT=${WORK}/facts.cmake -P ${CONVERTER}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the conversion failed")
endif()
file(READ "${WORK}/table.h" table)
file(READ "${WORK}/lists.h" lists)
file(READ "${WORK}/facts.cmake" facts)
foreach(expected
    "table:{\"Label20\", ckLabel,"
    "table:{\"Image2\", ckPicture,"
    "lists:#define BRIVOLT_FORM_PICTURES(X) \\\n    X(Image2, 2)\n\n"
    "lists:#define BRIVOLT_FORM_LABELS(X) \\\n    X(Label20)\n\n"
    "facts:set(BRIVOLT_FORM_PICTURES \"Image2:17:17\")"
    "facts:set(BRIVOLT_FORM_BACKGROUND \"#0aabff\")")
  string(REGEX MATCH "^[a-z]+" where "${expected}")
  string(REGEX REPLACE "^[a-z]+:" "" text "${expected}")
  string(FIND "${${where}}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the ${where} lacks: ${text}")
  endif()
endforeach()
message(STATUS "an empty label that is no ImageN stays a label: ok")
