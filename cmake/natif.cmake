# The platform layer (the only code that sees GTK, GLib and WebKit) and the
# executable.
pkg_check_modules(GTK REQUIRED IMPORTED_TARGET gtk4 gtk4-x11 webkitgtk-6.0 x11)

file(GLOB_RECURSE ORV_SOURCES_PLATEFORME CONFIGURE_DEPENDS src/plateforme/gtk/*.cpp)
add_library(orv_plateforme_gtk STATIC ${ORV_SOURCES_PLATEFORME})
target_link_libraries(orv_plateforme_gtk PUBLIC orv_config PkgConfig::GTK)
target_compile_options(orv_plateforme_gtk PRIVATE ${ORV_AVERTISSEMENTS})

add_executable(orv-lumesse src/main.cpp src/shell/demarrage.cpp)
target_link_libraries(orv-lumesse PRIVATE orv_plateforme_gtk orv_config orv_noyau)
target_compile_options(orv-lumesse PRIVATE ${ORV_AVERTISSEMENTS})
