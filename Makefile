# The README's two commands: `make play` and `make test`. Playing needs only
# what builds and runs the game; the tests, sanitizers and packaging add theirs.
PLAY_PACKAGES := cmake g++ make pkg-config \
	libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev \
	libbox2d-dev libzstd-dev libpixman-1-dev nlohmann-json3-dev libglm-dev libfmt-dev \
	fonts-quicksand fonts-comfortaa fonts-dejavu-core gettext help2man
TEST_PACKAGES := clang clang-format libclang-rt-14-dev \
	googletest libgtest-dev libgmock-dev libbenchmark-dev \
	dpkg-dev file desktop-file-utils appstream
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
SOAK_RUNS ?= 50
SOAK_BIN ?= build/bin

.PHONY: all setup setup-test build play test check-assets asan bench fuzz soak format clean deb check-desktop po

all: build

setup: PACKAGES = $(PLAY_PACKAGES)
setup-test: PACKAGES = $(PLAY_PACKAGES) $(TEST_PACKAGES)
setup setup-test:
	@missing=""; for p in $(PACKAGES); do \
		dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
		if [ "$$(id -u)" = 0 ]; then \
			echo "Installing:$$missing"; \
			apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
		else \
			echo "Missing packages. Please run:"; \
			echo "  sudo apt-get install$$missing"; \
			exit 1; \
		fi; \
	fi

build: setup-test
	cmake --preset release -DFF_BUILD_TESTS=ON -DFF_BUILD_BENCH=ON >/dev/null
	cmake --build --preset release -j $(JOBS)

# The game alone, without the test suite and the benchmarks.
play: setup
	cmake --preset release -DFF_BUILD_TESTS=OFF -DFF_BUILD_BENCH=OFF >/dev/null
	cmake --build --preset release -j $(JOBS)
	build/bin/fin-friends $(ARGS)

test: build
	ctest --preset release -j $(JOBS)

# ASSETS=DIR checks another assets folder (searched before the tree's own).
check-assets: build
	build/bin/fin-friends-check-assets $(if $(ASSETS),--assets $(ASSETS))

asan: setup-test
	cmake --preset asan-ubsan >/dev/null
	cmake --build --preset asan-ubsan -j $(JOBS)
	ctest --preset asan-ubsan -j $(JOBS)

bench: build
	build/bin/fin-friends-bench

fuzz: setup-test
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS) --target fin-friends-save-fuzz
	mkdir -p build-fuzz/corpus
	build-fuzz/bin/fin-friends-save-fuzz -max_total_time=$(FUZZ_SECONDS) \
		build-fuzz/corpus tests/core/fixtures/save

# As a distribution builds it: a build of its own with Debian's hardening
# flags (CMake reads no CPPFLAGS, so they join CXXFLAGS), without the tests.
DEB_FLAGS = export DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
	export CXXFLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)"; \
	export LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)"
deb: setup-test
	$(DEB_FLAGS); cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DFF_BUILD_TESTS=OFF -DFF_BUILD_BENCH=OFF -DFF_GAMES_BINDIR=games >/dev/null
	cmake --build build-deb -j $(JOBS)
	cd build-deb && cpack -G DEB
check-desktop: build
	tools/check-desktop.sh build
po: build
	cmake --build --preset release --target po
# Seeded random play from every scene; SOAK_BIN=build-asan/bin after `make asan`.
soak: build
	tools/soak/soak.sh $(SOAK_BIN) $(SOAK_RUNS)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build build-debug build-asan build-fuzz build-deb
