#pragma once
// Differences between GTK versions in one place. On GTK 4.8 the message
// dialog and the native file chooser are the current API; later versions
// deprecate them in favour of GtkAlertDialog and GtkFileDialog.
#include <gtk/gtk.h>

#if GTK_CHECK_VERSION(4, 10, 0)
#define ORV_DEBUT_API_DEPRECIEE G_GNUC_BEGIN_IGNORE_DEPRECATIONS
#define ORV_FIN_API_DEPRECIEE G_GNUC_END_IGNORE_DEPRECATIONS
#else
#define ORV_DEBUT_API_DEPRECIEE
#define ORV_FIN_API_DEPRECIEE
#endif
