# Values that reach the game through "app/build_settings.hpp".
set(BRAXO_CRASH_REPORT_APP_ID "e81fd0c9a2265b1ecf3da9b8" CACHE STRING "Application id at the crash-report service")
set(BRAXO_ANALYTICS_KEY "QK4NZ2RVDLA6TBE3HUFM" CACHE STRING "Key at the analytics service")
# A link button whose address is empty is not shown.
set(BRAXO_HOME_URL "" CACHE STRING "Web page that the logos in the credits open")
set(BRAXO_SUPPORT_URL "" CACHE STRING "Web page that the title screen's support button opens")
set(BRAXO_SOCIAL_A_URL "" CACHE STRING "Web page that the title screen's first social button opens")
set(BRAXO_SOCIAL_B_URL "" CACHE STRING "Web page that the title screen's second social button opens")

configure_file(${PROJECT_SOURCE_DIR}/src/app/build_settings.hpp.in generated/app/build_settings.hpp @ONLY)
