# Two commands matter: `make play` and `make test`. Both install what is missing first.
PRESET ?= release
BIN := build/$(PRESET)/bin
JOBS ?= $(shell nproc)

.PHONY: deps configure build play test lint format sanitize bench clean

deps:
	@tools/setup.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	$(BIN)/small-gestures

test: build
	@cd build/$(PRESET) && ctest --output-on-failure -j $(JOBS)
	@SDL_VIDEODRIVER=offscreen $(BIN)/playtest check
	@SDL_VIDEODRIVER=offscreen $(BIN)/playtest run
	@SDL_VIDEODRIVER=offscreen $(BIN)/playtest monkey --minutes 10 --seed 1

sanitize:
	@$(MAKE) --no-print-directory PRESET=sanitize build
	@cd build/sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)
	@SDL_VIDEODRIVER=offscreen build/sanitize/bin/playtest run
	@SDL_VIDEODRIVER=offscreen build/sanitize/bin/playtest monkey --minutes 5 --seed 2

lint: configure
	@git ls-files '*.cpp' '*.h' | xargs clang-format-19 --dry-run -Werror
	@git ls-files 'src/*.cpp' 'tools/*.cpp' | xargs run-clang-tidy-19 -quiet -p build/$(PRESET) -j $(JOBS) >build/tidy.log 2>&1 \
	  || { grep -E 'warning:|error:' build/tidy.log | head -50; exit 1; }

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format-19 -i

bench: build
	@SDL_VIDEODRIVER=offscreen $(BIN)/playtest bench

clean:
	rm -rf build
