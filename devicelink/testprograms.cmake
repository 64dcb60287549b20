quelt_add_test(quelt-common-qt-tests
  SOURCES
    helpers/tests/timeutil_test.cpp
    helpers/tests/units_test.cpp
    helpers/tests/latlontext_test.cpp
    helpers/tests/paths_test.cpp
    helpers/tests/versions_test.cpp
    helpers/tests/usbdrive_test.cpp
    model/tests/datahistory_test.cpp
    messages/tests/msgcodec_test.cpp
    satellites/tests/almanac_test.cpp
    satellites/tests/yuma_test.cpp
    satellites/tests/satgeometry_test.cpp
    satellites/tests/satforecaster_test.cpp
    satellites/tests/corrsat_test.cpp
    messages/tests/msgcatalogue_test.cpp
    messages/tests/msgexamples_test.cpp
    settings/tests/valuetypes_test.cpp
    model/tests/qcsettings_test.cpp
    model/tests/qualitysettings_test.cpp
    model/tests/qcdatastore_test.cpp
    helpers/tests/filescanner_test.cpp
    helpers/tests/srecdecoder_test.cpp
    helpers/tests/planegeometry_test.cpp
    helpers/tests/manufacturerinfo_test.cpp
  LIBS quelt-common-qt zorvconfig
)

# The live model with the test device plug-ins. The registry of plug-ins
# loads once per process, so each plug-in folder has its own program.
quelt_add_test(quelt-devicelink-model-tests
  SOURCES
    model/tests/deviceregistry_test.cpp
    model/tests/remoteport_test.cpp
    model/tests/remotesatellite_test.cpp
    model/tests/modelmetatypes_test.cpp
    model/tests/remotedevice_test.cpp
  LIBS quelt-common-qt quelt-devicelink-testsupport zorvconfig
  ENVIRONMENT "OSTRAND_PLUGIN_PATH=${QUELT_REMOTE_DEVICE_PLUGIN_DIR}"
)
add_dependencies(quelt-devicelink-model-tests quelt-test-device-plugins)

quelt_add_test(quelt-devicelink-broken-plugin-tests
  SOURCES model/tests/brokenplugins_test.cpp
  LIBS quelt-common-qt
  ENVIRONMENT "OSTRAND_PLUGIN_PATH=${QUELT_BROKEN_REMOTE_DEVICE_PLUGIN_DIR}"
)
add_dependencies(quelt-devicelink-broken-plugin-tests quelt-test-device-plugins)

# A folder without any plug-in.
set(no_plugin_dir ${PROJECT_BINARY_DIR}/tests/remote-device-plugins-none)
file(MAKE_DIRECTORY ${no_plugin_dir})
quelt_add_test(quelt-devicelink-no-plugin-tests
  SOURCES model/tests/noplugins_test.cpp
  LIBS quelt-common-qt quelt-devicelink-testsupport
  ENVIRONMENT "OSTRAND_PLUGIN_PATH=${no_plugin_dir}"
)

# An empty OSTRAND_PLUGIN_PATH: the program finds the plug-ins in the
# "plugin" folder beside itself, so it lives in a folder of its own.
set(appdir ${PROJECT_BINARY_DIR}/tests/remote-device-appdir)
quelt_add_test_device_plugin(${appdir}/plugin lunder OLD_TYPE lunder DESCRIPTION "Lunder" FLAGS 0x40000)
quelt_add_test(quelt-devicelink-appdir-plugin-tests
  SOURCES model/tests/appdirplugins_test.cpp
  LIBS quelt-common-qt
  ENVIRONMENT "OSTRAND_PLUGIN_PATH="
)
set_target_properties(quelt-devicelink-appdir-plugin-tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${appdir})
get_property(appdir_plugins GLOBAL PROPERTY QUELT_TEST_DEVICE_PLUGINS)
add_dependencies(quelt-devicelink-appdir-plugin-tests ${appdir_plugins})

# The controller client against the fake controller on loopback TCP: the
# connections, start-up, commands and the dispatch into the live model.
quelt_add_test(quelt-devicelink-controller-tests
  SOURCES
    messages/tests/msgconnection_test.cpp
    model/tests/remotecontroller_test.cpp
    model/tests/dispatch_test.cpp
  LIBS quelt-common-qt quelt-devicelink-testsupport Qt6::Network
  ENVIRONMENT "OSTRAND_PLUGIN_PATH=${QUELT_REMOTE_DEVICE_PLUGIN_DIR}"
)
add_dependencies(quelt-devicelink-controller-tests quelt-test-device-plugins)
