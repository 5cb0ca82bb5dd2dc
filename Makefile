# make run   installs missing Debian packages, builds and starts the program
# make test  installs missing Debian packages, builds and runs every test
BUILD ?= build
SANITIZE ?= OFF
JOBS ?= $(shell nproc)
# Warnings stop the build in CI (which sets CI) or when asked with WERROR=ON.
WERROR ?= $(if $(CI),ON,OFF)

.PHONY: deps build run test clean

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DGREEDY_SANITIZE=$(SANITIZE) -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR)
	cmake --build $(BUILD) -j$(JOBS)

run: build
	@scripts/run.sh $(BUILD)/app/greedy-algorithmus

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

clean:
	rm -rf $(BUILD)
