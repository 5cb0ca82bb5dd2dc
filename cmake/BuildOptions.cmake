# Compiler options for the project's own targets, chosen per compiler. They
# go on each target through greedy_build_options() and never on third-party
# code (GoogleTest built from its sources), whose warnings are not ours to
# fix.
#
# The percentages and averages are defined in IEEE double and extended
# arithmetic: anything that relaxes floating point would change the texts
# the window shows, so every compiler is held to its strict mode.

option(GREEDY_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

function(greedy_build_options target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /permissive- /utf-8 /fp:precise)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -fno-fast-math)
  endif()

  # Checked standard containers (indexes, iterators) in the builds made for
  # finding faults; libstdc++ reads the macro, other libraries ignore it.
  target_compile_definitions(${target} PRIVATE $<$<OR:$<CONFIG:Debug>,$<BOOL:${GREEDY_SANITIZE}>>:_GLIBCXX_ASSERTIONS>)

  if(GREEDY_SANITIZE)
    if(MSVC)
      # MSVC has AddressSanitizer only.
      target_compile_options(${target} PRIVATE /fsanitize=address)
    else()
      set(sanitize -fsanitize=address,undefined -fno-sanitize-recover=all)
      target_compile_options(${target} PRIVATE ${sanitize} -fno-omit-frame-pointer)
      target_link_options(${target} PRIVATE ${sanitize})
    endif()
  endif()
endfunction()
