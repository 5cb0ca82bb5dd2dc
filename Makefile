# make run      installs missing Debian packages, builds the program alone and starts it
# make test     installs missing Debian packages, builds the program and the tests, runs every test,
#               then the web build's: the logic's tests under node, the same games on both builds,
#               the page's tests in Chromium, Firefox ESR and WebKitGTK
# make web      installs missing Debian packages, builds the page build-web/greedy-algorithmus.html with emscripten
# make package  builds the Debian package from a Release build and checks it with lintian
BUILD ?= build
SANITIZE ?= OFF
# The benchmarks build when asked with BENCH=ON, and in CI (which sets CI).
BENCH ?= $(if $(CI),ON,OFF)
JOBS ?= $(shell nproc)
# Warnings stop the build in CI (which sets CI) or when asked with WERROR=ON.
WERROR ?= $(if $(CI),ON,OFF)
PACKAGE_BUILD ?= build-package
WEB_BUILD ?= build-web
# More arguments for the web build's ctest, e.g. -LE browser: all but the
# page's tests.
WEB_TESTS ?=

.PHONY: deps configure build run test web web-configure package clean

deps:
	@scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DGREEDY_SANITIZE=$(SANITIZE) -DGREEDY_BUILD_BENCH=$(BENCH) \
	      -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR)

build: configure
	cmake --build $(BUILD) -j$(JOBS)

run: configure
	cmake --build $(BUILD) -j$(JOBS) --target greedy-algorithmus
	@scripts/run.sh $(BUILD)/app/greedy-algorithmus

# The web build compares its games with this native build's program.
web-configure: deps
	emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR) \
	      -DGREEDY_NATIVE_GAME_SCRIPT=$(abspath $(BUILD))/tests/web/game_script

web: web-configure
	cmake --build $(WEB_BUILD) -j$(JOBS) --target greedy_web

test: build web-configure
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)
	cmake --build $(WEB_BUILD) -j$(JOBS)
	ctest --test-dir $(WEB_BUILD) --output-on-failure -j$(JOBS) $(WEB_TESTS)

package: deps
	scripts/build-package.sh $(PACKAGE_BUILD) $(JOBS)

clean:
	rm -rf $(BUILD) $(PACKAGE_BUILD) $(WEB_BUILD)
