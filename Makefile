# Front door. `make run` starts the program on your own data; `make test`
# runs every test headless in throwaway folders; `make test-screen` only the
# screen tests (pictures in $(BUILD_DIR)/screenshots).

BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all bootstrap configure build run test test-screen bench clean

all: build

bootstrap:
	@scripts/bootstrap

configure: bootstrap
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found: run 'xvfb-run -a make run' to start it on a virtual screen."; exit 1; fi
	@$(BUILD_DIR)/src/kestruneme

test: build
	@scripts/run-tests $(BUILD_DIR) $(JOBS)

# Only the rendering lane: tests that look at pixels or press keys.
test-screen: build
	@scripts/run-tests $(BUILD_DIR) $(JOBS) -L screen

bench: bootstrap
	@cmake -S . -B $(BUILD_DIR)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKESTRUNE_BUILD_BENCH=ON >/dev/null
	@cmake --build $(BUILD_DIR)-bench -j $(JOBS)
	@scripts/run-bench $(BUILD_DIR)-bench

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-bench
