// SPDX-License-Identifier: LGPL-2.1-or-later
// Swaps GtkStyle's own draw slots (the engine's stock fallback) for recorders
// while in scope, so a test sees exactly which stock method a call reached
// and with which arguments. Each recorded call traces
//   stock_draw_box(style,win,state,shadow,area,widget,"detail",x,y,w,h)
// with pointers by name, the enums as numbers and the detail quoted.
#ifndef VERNISK_TEST_STOCK_SPY_H
#define VERNISK_TEST_STOCK_SPY_H

#include <gtk/gtk.h>

class StockSpy {
 public:
  StockSpy();
  ~StockSpy();
  StockSpy(const StockSpy&) = delete;
  StockSpy& operator=(const StockSpy&) = delete;

 private:
  GtkStyleClass saved_;
};

#endif
