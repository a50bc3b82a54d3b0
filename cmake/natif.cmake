# The platform layer (the only code that sees GTK, GLib and WebKit) and the
# executable.
pkg_check_modules(GTK REQUIRED IMPORTED_TARGET gtk4 gtk4-x11 webkitgtk-6.0 x11 epoxy)

file(GLOB_RECURSE ORV_SOURCES_PLATEFORME CONFIGURE_DEPENDS src/plateforme/gtk/*.cpp)
add_library(orv_plateforme_gtk STATIC ${ORV_SOURCES_PLATEFORME})
target_link_libraries(orv_plateforme_gtk PUBLIC orv_config PkgConfig::GTK)
target_compile_options(orv_plateforme_gtk PRIVATE ${ORV_AVERTISSEMENTS})

# Three executables from the same objects: the product, the test build that
# the real-program tests drive, and the development build whose page comes
# from Vite's development server. They differ by one file only: the test
# build's reads the test switches from the environment (src/variantes/essai.cpp),
# the development build's names the server and reads them too
# (developpement.cpp); the
# product's stand-in reads nothing, so no switch exists in it at all.
add_library(orv_programme OBJECT src/main.cpp src/shell/demarrage.cpp)
target_link_libraries(orv_programme PUBLIC orv_plateforme_gtk orv_config orv_noyau)
target_compile_options(orv_programme PRIVATE ${ORV_AVERTISSEMENTS})

add_executable(orv-lumesse src/variantes/produit.cpp)
add_executable(orv-lumesse-test src/variantes/essai.cpp src/variantes/environnement.cpp)
add_executable(orv-lumesse-dev src/variantes/developpement.cpp src/variantes/environnement.cpp)
foreach(cible orv-lumesse orv-lumesse-test orv-lumesse-dev)
  target_link_libraries(${cible} PRIVATE orv_programme orv_fichiers_generes)
  target_compile_options(${cible} PRIVATE ${ORV_AVERTISSEMENTS})
endforeach()
