# The two commands: `make run` opens the drill, `make test` runs every test. `make bench` runs
# the benchmarks and prints their table.
BUILD_DIR := build
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test bench build dependencies clean

run: build
	@tools/run.sh $(BUILD_DIR)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j$(JOBS)

bench: dependencies
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_DIR) -j$(JOBS) --target benchmarks
	@bench/run.sh $(BUILD_DIR)

build: dependencies
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_DIR) -j$(JOBS)

dependencies:
	@tools/install-dependencies.sh

clean:
	rm -rf $(BUILD_DIR)
