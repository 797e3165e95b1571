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

.PHONY: all bootstrap configure build run test test-screen test-ubsan bench format format-check clean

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

# The layout of the C++ sources is .clang-format's, written for clang-format 14
# (other versions lay some lines out differently). `make format` applies it to
# every tracked .cpp and .h file; `make format-check` changes nothing and fails
# naming the files that differ. Neither is part of `make test`.
CLANG_FORMAT ?= clang-format
FORMAT_FILES = git ls-files -z -- '*.cpp' '*.h'

format:
	@$(FORMAT_FILES) | xargs -0 -r -n 50 -P $(JOBS) $(CLANG_FORMAT) -i

format-check:
	@$(CLANG_FORMAT) --version | grep -q ' version 14\.' || \
	  echo "Note: .clang-format is written for clang-format 14; $$($(CLANG_FORMAT) --version) may differ."
	@out=$$($(FORMAT_FILES) | xargs -0 -r -n 100 $(CLANG_FORMAT) --dry-run --Werror --ferror-limit=1 2>&1); \
	status=$$?; \
	files=$$(printf '%s\n' "$$out" | sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u); \
	if [ -n "$$files" ]; then \
	  echo "These files differ from .clang-format's layout ('make format' applies it):"; \
	  printf '%s\n' "$$files" | sed 's/^/  /'; exit 1; fi; \
	if [ $$status -ne 0 ]; then printf '%s\n' "$$out"; echo "$(CLANG_FORMAT) failed."; exit 1; fi; \
	echo "All C++ files follow .clang-format."

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-bench $(UBSAN_DIR)
