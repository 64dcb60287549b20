# Writes the UTM definition file: the group "utm" with its 120 zones (1 to 60,
# north and south) as transverse Mercator zones, and a coordinate system of
# each on WGS84.
#   cmake -DOUTPUT=<file> -P generate-utm.cmake
if(NOT OUTPUT)
  message(FATAL_ERROR "generate-utm.cmake: set OUTPUT to the file to write")
endif()

set(zones "")
set(systems "")
foreach(hemisphere n s)
  if(hemisphere STREQUAL "n")
    set(falseNorthing 0)
    set(word North)
  else()
    set(falseNorthing 10000000)
    set(word South)
  endif()
  foreach(zone RANGE 1 60)
    math(EXPR centralMeridian "${zone} * 6 - 183")
    if(zone LESS 10)
      set(id "utm_0${zone}${hemisphere}")
    else()
      set(id "utm_${zone}${hemisphere}")
    endif()
    string(APPEND zones
      "   <zone id=\"${id}\" type=\"tmerc\" name=\"UTM Zone ${zone} ${word}\">\n"
      "    <lon0>${centralMeridian}</lon0>\n"
      "    <lat0>0</lat0>\n"
      "    <x0>500000</x0>\n"
      "    <y0>${falseNorthing}</y0>\n"
      "    <k>0.9996</k>\n"
      "   </zone>\n")
    string(APPEND systems "  <coordSystem datum=\"wgs84\" zone=\"${id}\"/>\n")
  endforeach()
endforeach()

set(text "<geodesy>\n <!-- Generated at build time by generate-utm.cmake. -->\n")
string(APPEND text " <groups>\n  <group id=\"utm\" name=\"UTM\">\n" "${zones}" "  </group>\n </groups>\n")
string(APPEND text " <coordSystems id=\"utm\" name=\"UTM\" label=\"UTM\">\n" "${systems}" " </coordSystems>\n")
string(APPEND text "</geodesy>\n")

# Rewritten only when the text changes, so that the build stays quiet.
set(temporary "${OUTPUT}.tmp")
file(WRITE "${temporary}" "${text}")
file(COPY_FILE "${temporary}" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${temporary}")
