# The everyday jobs. Each installs the Debian packages that it needs, or names them.

NEED := scripts/need-packages
SOURCES = $(shell find src tests -name '*.cpp' -o -name '*.h')
FUZZ_SECONDS := 10

# $(call build,PRESET,FOLDER,TARGET). A folder that was set up in another way is set up afresh.
build = { cmake --preset $(1) 2>&1 || cmake --preset $(1) --fresh; } >/dev/null && cmake --build $(2) --target $(3)
ctest = ctest --test-dir $(1) --parallel $$(nproc) --output-on-failure --no-tests=error
unittest = cd tests/engine && python3 -B -m unittest

.PHONY: programs play test linux windows test-sanitized test-threads test-deliverables match fuzz format lint \
        clean tools test-tools

programs: tools  ## the x86-64 programs, in build/
	@$(call build,release,build,programs)

play: tools  ## build the one-thread engine and start it
	@$(call build,release,build,vantor-x64)
	@build/vantor-x64

test: test-tools  ## the unit tests, and the real programs driven over pipes
	@$(call build,release,build,all)
	$(call ctest,build)

linux: programs  ## all six programs for Linux, in build/
	@$(NEED) g++-multilib
	@$(call build,x86,build/x86,programs)

windows: tools  ## all six programs for Windows, in build/windows/
	@$(NEED) g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
	@$(call build,windows-x64,build/windows-x64,programs)
	@$(call build,windows-x86,build/windows-x86,programs)

test-sanitized: test-tools  ## the tests again, with assertions and the address and undefined-behaviour sanitizers
	@$(call build,asan,build/asan,all)
	$(call ctest,build/asan) --label-exclude full-speed

test-threads: test-tools  ## the multiprocessor tests, with assertions and the thread sanitizer
	@$(call build,tsan,build/tsan,vantor-x64-mp8 egbbdll)
	$(call ctest,build/tsan) --label-regex threads

test-deliverables: linux windows test-tools  ## run every program that can be run here
	@$(NEED) qemu-user wine wine64
	@$(call build,windows-x64,build/windows-x64,all)
	$(unittest) deliverables

match: programs  ## a short match of the engine against itself under xboard
	@$(NEED) python3:python3 xboard xvfb xauth polyglot pgn-extract
	scripts/match.py

fuzz: tools  ## each fuzzer for FUZZ_SECONDS
	@$(NEED) clang libclang-rt-14-dev
	@$(call build,fuzz,build/fuzz,fuzzers)
	scripts/fuzz $(FUZZ_SECONDS)

format:
	@$(NEED) clang-format
	@clang-format -i $(SOURCES)

lint: programs
	@$(NEED) clang-format clang-tidy
	@clang-format --dry-run --Werror $(SOURCES)
	@scripts/check-includes
	@find src -name '*.cpp' ! -name windows.cpp | xargs -n 1 -P $$(nproc) clang-tidy --quiet -p build 2>build/lint.log

clean:
	rm -rf build

tools:
	@$(NEED) g++:c++ cmake:cmake ninja-build:ninja

test-tools: tools
	@$(NEED) libgtest-dev python3:python3
