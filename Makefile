# Front door. `make run` starts the program on your own data; `make test`
# runs every test headless in throwaway folders; `make test-screen` only the
# screen tests (pictures in $(BUILD_DIR)/screenshots).

BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

UBSAN_DIR ?= $(BUILD_DIR)-ubsan
# A ctest -R pattern; empty runs every test.
UBSAN_TESTS ?=
UBSAN_FLAGS = -fsanitize=undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer

.PHONY: all bootstrap configure build run test test-screen test-ubsan bench clean

all: build

bootstrap:
	@scripts/bootstrap

configure: bootstrap
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) >/dev/null

# The build's seconds go into the build folder, for the timing summary that
# ends `make test` (scripts/test-timings).
build: configure
	@start=$$(date +%s) && cmake --build $(BUILD_DIR) -j $(JOBS) && \
	  echo $$(( $$(date +%s) - start )) > $(BUILD_DIR)/build-seconds

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found: run 'xvfb-run -a make run' to start it on a virtual screen."; exit 1; fi
	@$(BUILD_DIR)/src/kestruneme

test: build
	@scripts/run-tests $(BUILD_DIR) $(JOBS)

# The tests in a build with the UndefinedBehaviorSanitizer: any undefined
# behaviour (an overflowing int, a bad shift, a misaligned read) ends the test
# with a report. Not part of `make test`; narrow it with UBSAN_TESTS, e.g.
# `make test-ubsan UBSAN_TESTS='^(app|data)/'`.
test-ubsan: bootstrap
	@cmake -S . -B $(UBSAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS="$(UBSAN_FLAGS)" -DCMAKE_C_FLAGS="$(UBSAN_FLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=undefined" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=undefined" >/dev/null
	@cmake --build $(UBSAN_DIR) -j $(JOBS)
	@UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 scripts/run-tests $(UBSAN_DIR) $(JOBS) $(if $(UBSAN_TESTS),-R '$(UBSAN_TESTS)')

# Only the rendering lane: tests that look at pixels or press keys.
test-screen: build
	@scripts/run-tests $(BUILD_DIR) $(JOBS) -L screen

bench: bootstrap
	@cmake -S . -B $(BUILD_DIR)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKESTRUNE_BUILD_BENCH=ON >/dev/null
	@cmake --build $(BUILD_DIR)-bench -j $(JOBS)
	@scripts/run-bench $(BUILD_DIR)-bench

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-bench $(UBSAN_DIR)
