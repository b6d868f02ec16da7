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
// A detail as traces print it: quoted, or NULL.
std::string quoted(const char* text);

#endif
