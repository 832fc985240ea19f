# Read by cpack when it makes the packages. Each package's description carries its own
# synopsis line; CPack would put the suite's summary above it in every package unless
# the summary is its own default.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CPACK_DEFAULT_PACKAGE_DESCRIPTION_SUMMARY}")
