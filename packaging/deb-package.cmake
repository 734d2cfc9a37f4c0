# Read by cpack before it makes the Debian package.  Its maintainer is the
# one the build was configured with (INTERP_PACKAGE_MAINTAINER), else the packager
# that Debian's own tools name from DEBFULLNAME and DEBEMAIL; without one no
# package is made, rather than one under an invented name.
if(NOT CPACK_DEBIAN_PACKAGE_MAINTAINER)
  if(NOT "$ENV{DEBFULLNAME}" STREQUAL "" AND NOT "$ENV{DEBEMAIL}" STREQUAL "")
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
  else()
    message(FATAL_ERROR "The package needs a maintainer: configure the build with "
                        "-DINTERP_PACKAGE_MAINTAINER=\"Name <address>\", or set DEBFULLNAME and DEBEMAIL.")
  endif()
endif()
