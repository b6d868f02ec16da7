/* SPDX-License-Identifier: LGPL-2.1-or-later */
/* marker-host: a small GTK+ 2 application that uses the Vernisk marker kit.
 *
 * It marks its widgets through the helpers of <vernisk/markers.h> only: no
 * key is spelled and no pointer cast here. Run it with the Vernisk theme
 * selected (gtk-theme-name "Vernisk"); under any other theme the markers
 * are simply ignored and it says so.
 *
 *   marker-host               show the window
 *   marker-host --shot F.png  draw the window once, save it to F.png and
 *                             quit; exit status 3 when the engine was not
 *                             drawing it
 */
#include <stdio.h>
#include <string.h>

#include <gtk/gtk.h>
#include <vernisk/markers.h>

/* Builds one window whose rows show the marker helpers at work, then either runs until it is
   closed or saves a picture and quits. main parses the arguments, fills the window from the row
   builders and checks that the engine is drawing it. In shot mode the map event starts a timer,
   whose callback writes the file and ends the main loop. The check boxes share one Selection; the
   shot path and exit status reach the callback through statics. */
static const char *shot_file = NULL;
/* main sets 3 when the engine is not drawing the window; a failed save in take_shot later replaces
   that with 1. */
static int exit_status = 0;

/* "Select all" is a three-state box: a tick when every item is chosen, a
 * filled square when only some are, empty when none are. */
typedef struct {
  GtkWidget *all;
  GtkWidget *items[3];
  /* TRUE while select_all_clicked sets the items one by one, so that update_select_all ignores
     their toggled signals and the mark is not worked out from a half-changed set. */
  gboolean updating;
} Selection;

static void update_select_all(GtkWidget *item, gpointer data) {
  Selection *selection = data;
  int chosen = 0, i;
  (void)item;
  if (selection->updating) return;
  for (i = 0; i < 3; i++)
    chosen += gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(selection->items[i]));
  /* The mark is object data, not the button's active state, so setting it emits no clicked signal
     and cannot lead back into select_all_clicked. */
  vernisk_check_button_set_mark(selection->all, chosen == 3   ? VERNISK_CHECK_MARK_TICK
                                                : chosen == 0 ? VERNISK_CHECK_MARK_NONE
                                                              : VERNISK_CHECK_MARK_SQUARE);
}

static void select_all_clicked(GtkWidget *all, gpointer data) {
  Selection *selection = data;
  /* The choice is taken from the mark, because GTK flips the active state by itself at every
     click. Example: with only Music chosen the mark is a square, so choose is TRUE, all three
     items become active and the mark turns into a tick. The next click finds the tick and clears
     them all. */
  const gboolean choose = vernisk_check_button_get_mark(all) != VERNISK_CHECK_MARK_TICK;
  int i;
  selection->updating = TRUE;
  for (i = 0; i < 3; i++) gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(selection->items[i]), choose);
  /* Must come before the call below, which would otherwise return without touching the mark. */
  selection->updating = FALSE;
  update_select_all(all, selection);
}

static GtkWidget *button_row(void) {
  static const struct {
    const char *label;
    VerniskButtonLook look;
  } buttons[] = {
      {"Plain", VERNISK_LOOK_PLAIN}, {"Round grey", VERNISK_LOOK_ROUND_GREY},
      {"Round blue", VERNISK_LOOK_ROUND_BLUE}, {"Green", VERNISK_LOOK_GREEN},
      {"Grey", VERNISK_LOOK_GREY}, {"Orange", VERNISK_LOOK_ORANGE},
  };
  GtkWidget *row = gtk_hbox_new(FALSE, 6);
  size_t i;
  for (i = 0; i < G_N_ELEMENTS(buttons); i++) {
    GtkWidget *button = gtk_button_new_with_label(buttons[i].label);
    vernisk_button_set_look(button, buttons[i].look);
    /* The pills' corner radius is half the height, so 28 pixels gives them corners of 14. */
    gtk_widget_set_size_request(button, 96, 28);
    gtk_box_pack_start(GTK_BOX(row), button, FALSE, FALSE, 0);
  }
  return row;
}

/* The signal handlers keep the selection pointer, so it must outlive the widgets. A local of main
   will do, since gtk_main runs inside main. */
static GtkWidget *check_row(Selection *selection) {
  static const char *names[] = {"Photos", "Music", "Mail"};
  GtkWidget *row = gtk_hbox_new(FALSE, 12);
  GtkWidget *quiet;
  int i;
  selection->all = gtk_check_button_new_with_label("Select all");
  vernisk_check_button_set_three_state(selection->all, TRUE);
  gtk_box_pack_start(GTK_BOX(row), selection->all, FALSE, FALSE, 0);
  for (i = 0; i < 3; i++) {
    selection->items[i] = gtk_check_button_new_with_label(names[i]);
    gtk_box_pack_start(GTK_BOX(row), selection->items[i], FALSE, FALSE, 0);
    g_signal_connect(selection->items[i], "toggled", G_CALLBACK(update_select_all), selection);
  }
  g_signal_connect(selection->all, "clicked", G_CALLBACK(select_all_clicked), selection);
  /* Comes after the handlers are connected and all three items exist, because update_select_all
     reads every one of them. This toggle sets the opening mark: one of three chosen gives the
     square. */
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(selection->items[1]), TRUE);

  quiet = gtk_check_button_new_with_label("No focus ring");
  vernisk_check_button_hide_focus(quiet, TRUE);
  gtk_box_pack_end(GTK_BOX(row), quiet, FALSE, FALSE, 0);
  return row;
}

static GtkWidget *page_row(void) {
  GtkWidget *row = gtk_hbox_new(FALSE, 4);
  GSList *group = NULL;
  int page;
  gtk_box_pack_start(GTK_BOX(row), gtk_label_new("Page"), FALSE, FALSE, 4);
  for (page = 0; page < 5; page++) {
    GtkWidget *dot = gtk_radio_button_new(group);
    /* Adding a button changes the head of the group's list, so it is fetched again before the next
       button joins. */
    group = gtk_radio_button_get_group(GTK_RADIO_BUTTON(dot));
    vernisk_radio_button_set_page_indicator(dot, TRUE);
    /* The first button of a group starts out active; activating index 1 turns it off and shows
       page 2 of 5. */
    if (page == 1) gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(dot), TRUE);
    gtk_box_pack_start(GTK_BOX(row), dot, FALSE, FALSE, 0);
  }
  return row;
}

static GtkWidget *folder_tree(void) {
  GtkTreeStore *store = gtk_tree_store_new(2, G_TYPE_STRING, G_TYPE_STRING);
  GtkWidget *view, *scrolled;
  GtkTreeIter top, child;
  GtkTreePath *path;
  static const char *folders[][3] = {
      {"Documents", "Letters", "Invoices"}, {"Pictures", "Holidays", "Family"}};
  size_t f;
  for (f = 0; f < G_N_ELEMENTS(folders); f++) {
    gtk_tree_store_append(store, &top, NULL);
    /* The -1 ends the list of column and value pairs; without it GTK would read on past the
       arguments. */
    gtk_tree_store_set(store, &top, 0, folders[f][0], 1, "folder", -1);
    gtk_tree_store_append(store, &child, &top);
    gtk_tree_store_set(store, &child, 0, folders[f][1], 1, "12 items", -1);
    gtk_tree_store_append(store, &child, &top);
    gtk_tree_store_set(store, &child, 0, folders[f][2], 1, "3 items", -1);
  }
  view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
  /* The view holds its own reference to the model, so dropping this one leaves the store to be
     freed with the view. */
  g_object_unref(store);
  gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(view), -1, "Name",
                                              gtk_cell_renderer_text_new(), "text", 0, NULL);
  gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(view), -1, "Size",
                                              gtk_cell_renderer_text_new(), "text", 1, NULL);
  /* Expands the rows that exist now, so the store has to be filled first. It also puts the child
     rows on show, for the tree lines and for the selection below. */
  gtk_tree_view_expand_all(GTK_TREE_VIEW(view));
  vernisk_tree_view_set_tree_lines(view, TRUE);
  /* Second child of the first top-level row: Invoices under Documents. */
  path = gtk_tree_path_new_from_string("0:1");
  gtk_tree_selection_select_path(gtk_tree_view_get_selection(GTK_TREE_VIEW(view)), path);
  gtk_tree_path_free(path);

  scrolled = gtk_scrolled_window_new(NULL, NULL);
  /* The vertical bar is shown even when the rows fit, so the thin look set below is in view. */
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER, GTK_POLICY_ALWAYS);
  gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scrolled), GTK_SHADOW_IN);
  gtk_container_add(GTK_CONTAINER(scrolled), view);
  vernisk_scrollbar_set_thin(gtk_scrolled_window_get_vscrollbar(GTK_SCROLLED_WINDOW(scrolled)), TRUE);
  gtk_widget_set_size_request(scrolled, 280, 150);
  return scrolled;
}

static GtkWidget *file_list(void) {
  GtkListStore *store = gtk_list_store_new(1, G_TYPE_STRING);
  GtkWidget *view, *scrolled;
  GtkTreeIter iter;
  GtkTreePath *path;
  static const char *files[] = {"report.odt", "budget.ods", "notes.txt", "photo.png"};
  size_t i;
  for (i = 0; i < G_N_ELEMENTS(files); i++) {
    gtk_list_store_append(store, &iter);
    gtk_list_store_set(store, &iter, 0, files[i], -1);
  }
  view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
  g_object_unref(store);
  gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(view), FALSE);
  gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(view), -1, "File",
                                              gtk_cell_renderer_text_new(), "text", 0, NULL);
  vernisk_tree_view_set_cell_lines(view, TRUE);
  /* A flat list has one index per path; 2 is the third row, notes.txt. */
  path = gtk_tree_path_new_from_string("2");
  gtk_tree_selection_select_path(gtk_tree_view_get_selection(GTK_TREE_VIEW(view)), path);
  gtk_tree_path_free(path);

  /* A tree view scrolls by itself; the viewport and its outline belong to
   * content that does not, so this list sits in a box inside one. */
  scrolled = gtk_scrolled_window_new(NULL, NULL);
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER, GTK_POLICY_NEVER);
  gtk_scrolled_window_add_with_viewport(GTK_SCROLLED_WINDOW(scrolled), view);
  /* Called once the viewport exists, because the helper also queues a redraw of the scrolled
     window's child. */
  vernisk_scrolled_window_set_frame(scrolled, TRUE);
  gtk_widget_set_size_request(scrolled, 200, 150);
  return scrolled;
}

/* Runs once from the timer. It first handles the events still waiting and then forces the pending
   redraws, so the pixels read back are those of a finished window. */
static gboolean take_shot(gpointer window) {
  GtkWidget *widget = window;
  GdkPixbuf *shot;
  GError *error = NULL;
  while (gtk_events_pending()) gtk_main_iteration();
  gdk_window_process_all_updates();
  /* With NULL as the destination GDK allocates a new pixbuf, which this function owns and releases
     below. */
  shot = gdk_pixbuf_get_from_drawable(NULL, widget->window, NULL, 0, 0, 0, 0,
                                      widget->allocation.width, widget->allocation.height);
  if (shot == NULL || !gdk_pixbuf_save(shot, shot_file, "png", &error, NULL)) {
    /* When no image could be read the save is never tried, so error is still NULL and the fixed
       text is printed instead. */
    g_printerr("marker-host: cannot write %s: %s\n", shot_file, error ? error->message : "no image");
    if (error) g_error_free(error);
    exit_status = 1;
  }
  if (shot) g_object_unref(shot);
  gtk_main_quit();
  /* FALSE removes the timer, so the shot is taken once. */
  return FALSE;
}

static gboolean mapped(GtkWidget *window, GdkEvent *event, gpointer data) {
  (void)event;
  (void)data;
  /* Being mapped does not mean being painted: the 300 ms leave the main loop time to deal with the
     first exposes before the shot. */
  g_timeout_add(300, take_shot, window);
  return FALSE;
}

int main(int argc, char **argv) {
  Selection selection = {0};
  GtkWidget *window, *column, *lists;

  /* gtk_init takes GTK's own options out of argv, so the count tested below covers only this
     program's arguments. */
  gtk_init(&argc, &argv);
  if (argc == 3 && strcmp(argv[1], "--shot") == 0) {
    shot_file = argv[2];
  } else if (argc != 1) {
    g_printerr("usage: %s [--shot FILE.png]\n", argv[0]);
    return 2;
  }

  window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Vernisk marker host");
  gtk_container_set_border_width(GTK_CONTAINER(window), 12);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);

  column = gtk_vbox_new(FALSE, 10);
  gtk_container_add(GTK_CONTAINER(window), column);
  gtk_box_pack_start(GTK_BOX(column), button_row(), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(column), check_row(&selection), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(column), page_row(), FALSE, FALSE, 0);
  lists = gtk_hbox_new(FALSE, 10);
  gtk_box_pack_start(GTK_BOX(lists), folder_tree(), TRUE, TRUE, 0);
  gtk_box_pack_start(GTK_BOX(lists), file_list(), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(column), lists, TRUE, TRUE, 0);

  gtk_widget_show_all(window);
  /* Asked after the window is shown, when its style has been attached. A failure is only reported:
     the window still runs, or the shot is still taken, and the status tells the caller. */
  if (!vernisk_widget_is_themed(window)) {
    g_printerr("marker-host: the Vernisk engine is not drawing this window, so its markers have no "
               "effect: select the theme (gtk-theme-name \"Vernisk\") and make sure GTK finds its "
               "engine (GTK_PATH)\n");
    exit_status = 3;
  }
  /* The map event is delivered by the main loop, so connecting after gtk_widget_show_all but
     before gtk_main still catches it. */
  if (shot_file != NULL) g_signal_connect(window, "map-event", G_CALLBACK(mapped), NULL);
  gtk_main();
  return exit_status;
}
