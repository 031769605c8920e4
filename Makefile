# The short way in. Each target installs the Debian packages that it needs and the machine lacks.
.PHONY: all test demo bench format check-format clean

SOURCES = $(shell find include src standin tests bench -name '*.h' -o -name '*.cpp')

all: packages-build build/build.ninja
	@cmake --build build

# Every test runs twice: with assertions and undefined-behaviour checks on, and against the DLL as it ships.
test: packages-build packages-test packages-run build/build.ninja build/checked/build.ninja
	@cmake --build build/checked --target tests
	@cmake --build build --target tests
	@scripts/with-wine ctest --test-dir build/checked --output-on-failure --parallel $$(nproc)
	@scripts/with-wine ctest --test-dir build --output-on-failure --parallel $$(nproc)

demo: packages-build packages-run build/build.ninja
	@cmake --build build --target demo
	@scripts/with-wine scripts/demo build

bench: packages-build packages-run build/build.ninja
	@cmake --build build --target bench
	@scripts/with-wine build/bench.exe

format: packages-format
	@clang-format -i $(SOURCES)

check-format: packages-format
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build

build/build.ninja: | packages-build
	@cmake -S . -B build -G Ninja --log-level=WARNING

build/checked/build.ninja: | packages-build
	@cmake -S . -B build/checked -G Ninja --log-level=WARNING -DQUARNISK_CHECKED=ON

packages-%:
	@scripts/install-packages $*

# The package manager takes one caller at a time, and the builds are parallel in themselves.
.NOTPARALLEL:
