# The two commands of the README:
#   make run    install what is missing, build, and show the widget gallery
#               themed by the engine (a screenshot under Xvfb without a display)
#   make test   install what is missing, build, and run every test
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

clean:
	rm -rf $(BUILD) build-asan
