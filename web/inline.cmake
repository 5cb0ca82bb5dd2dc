# Puts the page together: the template with the style sheet, the module, the
# page's script and the icon put in where it names them.
#   cmake -DTEMPLATE= -DSTYLE= -DSCRIPT= -DMODULE= -DICON= -DOUTPUT= -P inline.cmake

file(READ ${TEMPLATE} page)
file(READ ${STYLE} style)
file(READ ${SCRIPT} script)
file(READ ${MODULE} module)
file(READ ${ICON} icon)

# An inline script ends at the first "</script" in it, whatever surrounds it.
foreach(part script module)
  string(TOLOWER "${${part}}" lower)
  string(FIND "${lower}" "</script" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${part} holds \"</script\" and cannot be put inline")
  endif()
endforeach()

# The icon as a data address: its comment dropped, the characters that an
# address must not hold written as escapes.
string(REGEX REPLACE "<!--.*-->" "" icon "${icon}")
string(REGEX REPLACE "<\\?xml[^>]*\\?>" "" icon "${icon}")
string(REGEX REPLACE "[\r\n]+ *" " " icon "${icon}")
string(STRIP "${icon}" icon)
string(REPLACE "%" "%25" icon "${icon}")
foreach(pair "#;%23" "<;%3C" ">;%3E" "\";'")
  list(GET pair 0 from)
  list(GET pair 1 to)
  string(REPLACE "${from}" "${to}" icon "${icon}")
endforeach()

# One pass each, in this order: no part can bring in a name replaced later.
string(REPLACE "@GREEDY_ICON@" "data:image/svg+xml,${icon}" page "${page}")
string(REPLACE "@GREEDY_STYLE@" "${style}" page "${page}")
string(REPLACE "@GREEDY_MODULE@" "${module}" page "${page}")
string(REPLACE "@GREEDY_SCRIPT@" "${script}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
