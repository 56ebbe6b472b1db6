# The two commands: `make run` builds the program alone and opens the drill, `make test` builds
# and runs every test. `make bench` builds the benchmarks, runs them and prints their table.
# `make windows` cross-builds the program for Windows, with its installer and zip.
BUILD_DIR := build
SANITIZED_BUILD_DIR := build-sanitized
WINDOWS_BUILD_DIR := build-windows
WINDOWS_SETTINGS := -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake \
	-DCMAKE_BUILD_TYPE=Release
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test bench build windows dependencies windows-dependencies clean

run: build
	@tools/run.sh $(BUILD_DIR)

# Every test runs twice: on the Release build the program ships as, then on a build with
# AddressSanitizer and UndefinedBehaviorSanitizer.
SANITIZER_SETTINGS := ASAN_OPTIONS=detect_leaks=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/leaks.supp \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The Windows build's tests run as Windows programs under Wine. The Windows build comes first:
# the Linux build's tests also play its kestrova.exe under Wine.
test: windows-dependencies
	cmake -S . -B $(WINDOWS_BUILD_DIR) $(WINDOWS_SETTINGS) -DBUILD_TESTING=ON
	cmake --build $(WINDOWS_BUILD_DIR) -j$(JOBS)
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
		-DKESTROVA_WINDOWS_PROGRAM=$(CURDIR)/$(WINDOWS_BUILD_DIR)/kestrova.exe
	cmake --build $(BUILD_DIR) -j$(JOBS)
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j$(JOBS)
	ctest --test-dir $(WINDOWS_BUILD_DIR) --output-on-failure -j$(JOBS)
	cmake -S . -B $(SANITIZED_BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DKESTROVA_SANITIZE=ON -DBUILD_TESTING=ON
	cmake --build $(SANITIZED_BUILD_DIR) -j$(JOBS)
	$(SANITIZER_SETTINGS) ctest --test-dir $(SANITIZED_BUILD_DIR) --output-on-failure -j$(JOBS)

# The Windows program, its countdown's pace and a bare Win32 window are measured under Wine too.
bench: windows-dependencies
	cmake -S . -B $(WINDOWS_BUILD_DIR) $(WINDOWS_SETTINGS) -DKESTROVA_BENCHMARKS=ON
	cmake --build $(WINDOWS_BUILD_DIR) -j$(JOBS) --target benchmarks
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DKESTROVA_BENCHMARKS=ON \
		-DKESTROVA_WINDOWS_BUILD=$(CURDIR)/$(WINDOWS_BUILD_DIR)
	cmake --build $(BUILD_DIR) -j$(JOBS) --target benchmarks
	@bench/run.sh $(BUILD_DIR) $(WINDOWS_BUILD_DIR)

# The program and the demonstration `make run` plays where there is no display; nothing else,
# even where tests or benchmarks are turned on in the build's cache.
build: dependencies
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_DIR) -j$(JOBS) --target kestrova kestrova-has-display kestrova-demo

# The Debian package of the Release build: $(BUILD_DIR)/kestrova_<version>_<arch>.deb.
.PHONY: package
package: dependencies
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_DIR) -j$(JOBS) --target kestrova_package_contents
	cd $(BUILD_DIR) && cpack -G DEB

# The program for 64-bit Windows, $(WINDOWS_BUILD_DIR)/kestrova.exe, and beside it its installer
# and its zip, Kestrova-<version>-win64.exe and .zip.
windows: windows-dependencies
	cmake -S . -B $(WINDOWS_BUILD_DIR) $(WINDOWS_SETTINGS)
	cmake --build $(WINDOWS_BUILD_DIR) -j$(JOBS) --target kestrova_package_contents
	cd $(WINDOWS_BUILD_DIR) && cpack

# Screenshots of kestrova.exe played under Wine on a virtual display, at 96 and at 192 dpi:
# $(WINDOWS_BUILD_DIR)/screenshots/96dpi/ and 192dpi/.
.PHONY: windows-screenshots
windows-screenshots: windows build
	@$(BUILD_DIR)/tools/drill_screen/kestrova-demo --windows tools/wine/run-under-wine.sh \
		$(WINDOWS_BUILD_DIR)/screenshots-wine-prefix $(WINDOWS_BUILD_DIR)/kestrova.exe \
		$(WINDOWS_BUILD_DIR)/screenshots

dependencies:
	@tools/install-dependencies.sh

windows-dependencies:
	@tools/install-dependencies.sh windows

clean:
	rm -rf $(BUILD_DIR) $(SANITIZED_BUILD_DIR) $(WINDOWS_BUILD_DIR)
