# SPDX-License-Identifier: LGPL-2.1-or-later
# The two commands of the README:
#   make run    install what the build and the gallery need, build the engine
#               and the gallery alone, and show the gallery themed by the
#               engine (a screenshot under Xvfb without a display)
#   make test   install what is missing, build everything, and run every
#               test: the suite, the suite again in a sanitizer build, and
#               memcheck
# and, between two edits, the fast inner loop:
#   make check  build, then run the painter, dispatch, drawing, engine,
#               palette and format tests (under a minute on 2 cores)
# and the GTK 3 twin's:
#   make run-gtk3
#               the same, for the gallery page in GTK 3 themed by the theme's
#               gtk-3.0 twin; it also builds the page's GTK+ 2 twin
#               (build/tools/gallery-gtk3/twin-page-gtk2) to put beside it
# and, for the maintainers:
#   make sheet  rewrite docs/reference-sheet.png, docs/gallery.png and
#               docs/desktop.png after a change of the look that is meant
#   make bench  redraw the gallery and windows that grow, and time every
#               painted part, against stock drawing, Clearlooks and Murrine,
#               and print the tables of README and bench/PERFORMANCE.md
#   make gtk3-assets
#               repaint the GTK 3 twin's indicator images with the engine
#               after a change of its check boxes or radio buttons
#   make palette
#               rewrite the GTK 3 and GTK 4 twins' palette.css and the
#               gtkrc's colour lines from the engine's palette
#               (src/paint/palette.h)
#   make coverage
#               rewrite src/drawing/known_coverage.h from what the X server
#               (an Xvfb, as the tests') covers of the shapes that the drawing
#               layer paints from it, after a change of its rasteriser
#   make install [PREFIX=/usr] [DESTDIR=...]
#               build the engine and vernisk-gallery alone (no tests, no
#               benchmarks) in build-install, and install them, keeping a
#               record per destination in build-install/installs
#   make uninstall [PREFIX=...] [DESTDIR=...]
#               remove what make install wrote into that destination (the
#               only install without DESTDIR, or the one of that DESTDIR;
#               PREFIX picks one where there are several)

# No "Entering directory" lines from the make that CMake's build runs: it
# inherits the flag through MAKEFLAGS.
MAKEFLAGS += --no-print-directory

# The folders of the presets in CMakePresets.json.
BUILD = build
ASAN_BUILD = build-asan
JOBS ?= $(shell nproc)
# Every test runs under an Xvfb display of its pass, so tests never touch
# the user's desktop and focus behaves the same everywhere. -noreset: by
# default the server resets when its last client leaves, and drops a client
# that connects in that moment, which tests running side by side do.
IN_XVFB = xvfb-run -a -s "-screen 0 1600x1200x24 -noreset"
# The passes of make test, in order; set it to a part of the list to run
# fewer.
VERNISK_TEST_PASSES ?= suite asan memcheck

.PHONY: all deps build run run-gtk3 gtk3-assets check test test-suite test-asan test-memcheck bench sheet install uninstall \
	clean
# The test passes run one after the other even under make -j.
.NOTPARALLEL:

all: build

deps:
	@echo "== the Debian packages the build and the tests need"
	@sh scripts/deps.sh

build: deps
	@echo "== building the engine, the gallery, the tests and the benchmarks in $(BUILD)"
	cmake --preset default -DVERNISK_TESTS=ON -DVERNISK_BENCH=ON
	cmake --build --preset default -j $(JOBS)

# A first make run configures the build without the tests and benchmarks
# (whose packages it has not installed); make build turns them on later,
# and make run then keeps what is configured, building only its targets.
RUN_CONFIGURE = $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DVERNISK_TESTS=OFF -DVERNISK_BENCH=OFF)
run:
	@sh scripts/deps.sh run
	@echo "== building the engine and the gallery in $(BUILD)"
	cmake --preset default $(RUN_CONFIGURE)
	cmake --build --preset default -j $(JOBS) --target vernisk gallery
	@sh scripts/run-gallery.sh $(BUILD)

run-gtk3:
	@sh scripts/deps.sh run-gtk3
	cmake --preset default $(RUN_CONFIGURE)
	cmake --build --preset default -j $(JOBS) --target gallery-gtk3 twin-page-gtk2
	@sh scripts/run-gallery.sh $(BUILD) gtk3

gtk3-assets: build
	GTK_PATH=$(BUILD)/gtk-2.0 GTK2_RC_FILES=themes/Vernisk/gtk-2.0/gtkrc $(IN_XVFB) \
	  $(BUILD)/tools/gallery-gtk3/make_gtk3_assets themes/Vernisk/gtk-3.0/assets

# Repaint the Xfwm4 images and the Openbox masks of the window borders with
# the engine, after a change of its push buttons.
.PHONY: window-borders
window-borders: build
	GTK_PATH=$(BUILD)/gtk-2.0 GTK2_RC_FILES=themes/Vernisk/gtk-2.0/gtkrc $(IN_XVFB) \
	  $(BUILD)/tools/window-borders/make_window_borders themes/Vernisk

.PHONY: palette
palette: deps
	cmake --preset default $(RUN_CONFIGURE)
	cmake --build --preset default -j $(JOBS) --target vernisk-palette
	$(BUILD)/tools/palette/vernisk-palette .

.PHONY: coverage
coverage: deps
	cmake --preset default $(RUN_CONFIGURE)
	cmake --build --preset default -j $(JOBS) --target vernisk-coverage
	$(IN_XVFB) $(BUILD)/tools/coverage/vernisk-coverage .

test: $(VERNISK_TEST_PASSES:%=test-%)

# The inner loop: the suites that need no real program, no torture sweep and
# no soak.
check: build
	@echo "== the quick tests in $(BUILD)"
	$(IN_XVFB) ctest --preset check -j $(JOBS)

# The whole suite in the build that make built.
test-suite: build
	@echo "== the test suite in $(BUILD)"
	$(IN_XVFB) ctest --preset default -j $(JOBS)

# The suite again in an AddressSanitizer and UndefinedBehaviorSanitizer build.
test-asan: deps
	@echo "== building everything again with AddressSanitizer and UBSan in $(ASAN_BUILD)"
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	@echo "== the test suite with AddressSanitizer and UBSan in $(ASAN_BUILD)"
	$(IN_XVFB) ctest --preset asan -j $(JOBS)

# The torture sweep's painting slots under valgrind's memcheck.
test-memcheck: build
	@echo "== memcheck of the torture sweep"
	$(IN_XVFB) ctest --preset memcheck

sheet: build
	@sh tools/gallery/update-sheet.sh $(BUILD)

# The tables of README and bench/PERFORMANCE.md: 15 repetitions of the
# parts and the 5000-call resident-size check, unless the environment says
# otherwise.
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
	cmake --build $(INSTALL_BUILD) -j $(JOBS) --target vernisk vernisk-gallery
	@DESTDIR="$(DESTDIR)" sh scripts/install.sh $(INSTALL_BUILD)

# The install of the same DESTDIR (none when it is not given), and of the
# same PREFIX when one is given on the command line.
uninstall:
	@DESTDIR="$(DESTDIR)" PREFIX="$(if $(filter command line environment,$(origin PREFIX)),$(PREFIX))" \
	  sh scripts/uninstall.sh $(INSTALL_BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(INSTALL_BUILD)
