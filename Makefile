# SPDX-License-Identifier: LGPL-2.1-or-later
# The two commands of the README:
#   make run    install what is missing, build, and show the widget gallery
#               themed by the engine (a screenshot under Xvfb without a display)
#   make test   install what is missing, build, and run every test
# and, for the maintainers:
#   make sheet  rewrite docs/reference-sheet.png and docs/gallery.png after a
#               change of the look that is meant
#   make bench  time every painted part against stock drawing, Clearlooks
#               and Murrine, and print the README's table
#   make install [PREFIX=/usr] [DESTDIR=...]
#               build the engine and vernisk-gallery alone (no tests, no
#               benchmarks) in build-install, and install them
BUILD ?= build
JOBS ?= $(shell nproc)
SCREEN = -screen 0 1600x1200x24

.PHONY: all deps build run test bench sheet install clean

all: build

deps:
	@sh scripts/deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@sh scripts/run-gallery.sh $(BUILD)

test: build
	@sh scripts/test.sh $(BUILD)

sheet: build
	@sh tools/gallery/update-sheet.sh $(BUILD)

# The README's table: 15 repetitions and the 5000-call growth check, unless
# the environment says otherwise.
bench: deps
	@BENCH_REPETITIONS=$${BENCH_REPETITIONS:-15} BENCH_GROWTH=$${BENCH_GROWTH:-5000} sh bench/run.sh build-bench

# Its own build, configured for PREFIX (the library folder GNUInstallDirs
# picks depends on it) and with only what is installed, so that installing
# needs neither the test set-up nor a build of the suite.
PREFIX ?= /usr/local
INSTALL_BUILD ?= build-install
install:
	@sh scripts/deps.sh build
	cmake -S . -B $(INSTALL_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX) \
	  -DVERNISK_TESTS=OFF -DVERNISK_BENCH=OFF
	cmake --build $(INSTALL_BUILD) -j $(JOBS)
	DESTDIR=$(DESTDIR) cmake --install $(INSTALL_BUILD)

clean:
	rm -rf $(BUILD) build-asan $(INSTALL_BUILD)
