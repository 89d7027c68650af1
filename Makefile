# Two commands matter: `make play` and `make test`. Both install what is missing first.
PRESET ?= release
BIN := build/$(PRESET)/bin
JOBS ?= $(shell nproc)

.PHONY: deps configure build play test replay texts lint format sanitize threads fuzz bench clean

deps:
	@tools/setup.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	$(BIN)/small-gestures

# `playtest run` with no names plays every route at 60 fps, the whole game's `everything` among
# them; the chapters' routes then run again at 30 fps.
test: build
	@cd build/$(PRESET) && ctest --output-on-failure -j $(JOBS)
	@for po in content/locale/*.po; do msgfmt --check -o /dev/null $$po || exit 1; done
	@rm -rf build/staged && cmake --install build/$(PRESET) --prefix build/staged >/dev/null
	@for f in bin/small-gestures lib/small-gestures/libskiff.so share/small-gestures/content/scenes \
	  share/small-gestures/baked/art share/applications/small-gestures.desktop \
	  share/icons/hicolor/256x256/apps/small-gestures.png; do \
	  test -e build/staged/$$f || { echo "the installed game lacks $$f"; exit 1; }; done
	@SDL_VIDEODRIVER=offscreen $(BIN)/playtest check
	@SDL_VIDEODRIVER=offscreen $(BIN)/playtest run
	@SDL_VIDEODRIVER=offscreen $(BIN)/playtest run chapter1-perfect chapter1-good chapter1-bad chapter2-ending1 chapter2-ending2 chapter2-ending3 chapter3-redo chapter3-true chapter4-photo chapter4-lonely chapter4-gyro --fps 30 --seed 2
	@SDL_VIDEODRIVER=offscreen $(BIN)/playtest monkey --minutes 10 --seed 1
	@$(MAKE) --no-print-directory replay

# A replay is exact: the route that plays everything, run twice with one seed, writes the same
# log on both phones.
replay:
	@rm -rf build/replay && mkdir -p build/replay
	@for run in 1 2; do \
	  SDL_VIDEODRIVER=offscreen $(BIN)/playtest run everything --seed 3 --data-dir build/replay/play >/dev/null || exit 1; \
	  for phone in everything everything-second-phone; do \
	    cp build/replay/play/$$phone/20270101000000.txt build/replay/$$phone-$$run.txt; done; \
	done
	@cmp build/replay/everything-1.txt build/replay/everything-2.txt
	@cmp build/replay/everything-second-phone-1.txt build/replay/everything-second-phone-2.txt

# The translators' catalogues follow the sources: new texts arrive empty, texts whose English
# changed come back marked fuzzy with the old English beside them, and removed ones are dropped.
LANGUAGES := zh-TW ja es it ru pt pl ko fr de
texts: build
	@mkdir -p build/texts
	@$(BIN)/playtest texts build/texts/game.pot
	@for l in $(LANGUAGES); do \
	  po=content/locale/$$l.po; \
	  if [ -f $$po ]; then msgmerge --quiet --update --backup=none --previous $$po build/texts/game.pot; \
	  else msginit --no-translator --locale=$$(echo $$l | tr - _) -i build/texts/game.pot -o $$po; fi; \
	  msgattrib --no-obsolete -o $$po $$po; \
	done

sanitize:
	@$(MAKE) --no-print-directory PRESET=sanitize build
	@cd build/sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)
	@SDL_VIDEODRIVER=offscreen build/sanitize/bin/playtest run
	@SDL_VIDEODRIVER=offscreen build/sanitize/bin/playtest monkey --minutes 5 --seed 2

# The sign-in dispatcher takes answers from native threads, and the carried wrappers run threads
# of their own: their tests under the thread sanitizer.
threads: deps
	@cmake --preset tsan >/dev/null
	@cmake --build --preset tsan -j $(JOBS) --target tessel_tests telemetry_tests
	@cd build/tsan && TSAN_OPTIONS=halt_on_error=1 bin/tessel_tests \
	  --gtest_filter='DispatcherTest.*:CarriedModulesTest.*:LoginSimulatorTest.*'
	@cd build/tsan && TSAN_OPTIONS=halt_on_error=1 bin/telemetry_tests

# A bounded run of each fuzz target over the readers of what native libraries hand us.
FUZZ_SECONDS ?= 60
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS) --target quillon_fuzz json_record_fuzz
	@for f in quillon_fuzz json_record_fuzz; do \
	  mkdir -p build/fuzz/corpus/$$f && \
	  build/fuzz/bin/$$f -max_total_time=$(FUZZ_SECONDS) -print_final_stats=0 build/fuzz/corpus/$$f \
	    2>build/fuzz/$$f.log || { tail -40 build/fuzz/$$f.log; exit 1; }; \
	  tail -1 build/fuzz/$$f.log; \
	done

lint: configure
	@tools/check_includes.py
	@git ls-files '*.cpp' '*.h' | xargs clang-format-19 --dry-run -Werror
	@git ls-files 'src/*.cpp' 'tools/*.cpp' | xargs run-clang-tidy-19 -quiet -p build/$(PRESET) -j $(JOBS) >build/tidy.log 2>&1 \
	  || { grep -E 'warning:|error:' build/tidy.log | head -50; exit 1; }

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format-19 -i

bench: build
	@SDL_VIDEODRIVER=offscreen $(BIN)/playtest bench

clean:
	rm -rf build
