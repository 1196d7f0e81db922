# The assessment core must stay free of Qt so that it builds, runs and is
# tested without any GUI library. Checked at configure time for every target
# of the core and of the core's tests.
function(talvenix_jadro_bez_qt)
  foreach(target IN LISTS ARGN)
    foreach(prop LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(libs ${target} ${prop})
      if(libs)
        foreach(lib IN LISTS libs)
          if(lib MATCHES "Qt")
            message(FATAL_ERROR "${target} must not link Qt (found ${lib})")
          endif()
        endforeach()
      endif()
    endforeach()
  endforeach()
endfunction()
