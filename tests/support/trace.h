// SPDX-License-Identifier: LGPL-2.1-or-later
// A shared trace for the test seams: the recording drawing layer, the painter
// spy and the stock-method spy each append one line per call.
#ifndef VERNISK_TEST_TRACE_H
#define VERNISK_TEST_TRACE_H

#include <string>
#include <vector>

void trace(std::string line);
// The lines traced since the last take, which clears them.
std::vector<std::string> take_trace();

// printf into a std::string.
std::string fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A double as the traces print it (%g).
std::string num(double value);

// Traces print pointers by the names tests give them ("win", "button"),
// NULL as "NULL" and unnamed ones as "?".
void name_pointer(const void* pointer, const std::string& name);
void forget_pointer_names();
std::string ptr_name(const void* pointer);
// Rectangles too (a widget's allocation, which painters get in place of the
// widget), named by their origin: by name, or else as "x,y,width,height".
// GTK keeps an unrealized widget's origin but may reset its size.
void name_rect(long long x, long long y, const std::string& name);
std::string rect_name(long long x, long long y, long long width, long long height);
// A detail as traces print it: quoted, or NULL.
std::string quoted(const char* text);

#endif
