# Run by cpack while it stages the Debian package: writes the package's
# changelog in Debian's format, naming the package's maintainer and dated
# with the release, gzipped without a time stamp.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C TZ=UTC date -R -d "${CPACK_INTERP_RELEASE_DATE}"
                OUTPUT_VARIABLE release_date OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(doc "$ENV{DESTDIR}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_INTERP_DOC_DIR}")
configure_file("${CPACK_INTERP_CHANGELOG}" "${doc}/changelog" @ONLY)
execute_process(COMMAND gzip -9nf "${doc}/changelog" COMMAND_ERROR_IS_FATAL ANY)
