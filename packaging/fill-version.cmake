# Copies a manual page, writing the project's version in place of the token
# @PROJECT_VERSION@; every other byte stays as it is.
#   cmake -DIN=page.html -DOUT=out.html -DVERSION=1.2.3 -P fill-version.cmake
file(READ "${IN}" text)
string(REPLACE "@PROJECT_VERSION@" "${VERSION}" text "${text}")
file(WRITE "${OUT}" "${text}")
