# make run: install what is missing, build, start the game.
# make test: install what is missing, build, run every test through ctest.
BUILD      ?= build
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)

.PHONY: all deps configure build run test fuzz-build bench clean

all: build

deps:
	@bash tools/install-deps.sh

configure: deps
	@[ -f $(BUILD)/build.ninja ] || cmake --preset release -B $(BUILD)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/mervolan

fuzz-build: deps
	@[ -f $(FUZZ_BUILD)/build.ninja ] || cmake --preset fuzz -B $(FUZZ_BUILD)
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

test: build fuzz-build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	ctest --test-dir $(FUZZ_BUILD) --output-on-failure

bench: build
	bash bench/run-benchmarks.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
