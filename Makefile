# The README's two commands: `make play` and `make test`. Playing needs only
# what builds and runs the game; the tests, sanitizers and packaging add theirs.
PLAY_PACKAGES := cmake g++ make pkg-config \
	libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev \
	libbox2d-dev libzstd-dev libpixman-1-dev nlohmann-json3-dev libglm-dev libfmt-dev \
	fonts-quicksand fonts-comfortaa fonts-dejavu-core gettext help2man libvorbis-dev
TEST_PACKAGES := clang clang-format libclang-rt-14-dev \
	googletest libgtest-dev libgmock-dev libbenchmark-dev \
	dpkg-dev file desktop-file-utils appstream strace
# The browser build's compiler.
WEB_PACKAGES := emscripten
# The browser test's: Chromium, and node with npm (npm comes with some
# builds of nodejs, and Debian's npm package refuses to sit beside those).
WEB_TEST_PACKAGES := chromium nodejs $(if $(shell command -v npm),,npm)
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
SOAK_RUNS ?= 50
SOAK_BIN ?= build/bin

WEB_CACHE ?= $(or $(FF_WEB_CACHE),$(or $(XDG_CACHE_HOME),$(HOME)/.cache)/fin-friends/wasm)
WEB_PORT ?= 8080
# Debian's emscripten finds its node modules only here.
export NODE_PATH ?= /usr/share/nodejs

.PHONY: all setup setup-test build play test check-assets asan bench fuzz soak format clean deb check-desktop po \
	web serve-web web-test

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
# The built site in Debian's Chromium (see tests/web/).
web-test: build
	@$(MAKE) --no-print-directory setup PACKAGES="$(WEB_TEST_PACKAGES)"
	tests/web/run.sh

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

# The browser build (docs/web.md): the wasm libraries from Debian's source
# packages into WEB_CACHE (kept between builds), the game, then the site.
web: setup-test
	@$(MAKE) --no-print-directory setup PACKAGES="$(WEB_PACKAGES)"
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target ff_sounds ff_translations fin-friends-art-preview
	FF_WEB_CACHE=$(WEB_CACHE) JOBS=$(JOBS) tools/web/build-libs.sh >/dev/null
	emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DFF_WEB_PREFIX=$(WEB_CACHE)/prefix \
		-DFF_BUILD_TESTS=OFF -DFF_BUILD_BENCH=OFF >/dev/null
	cmake --build build-web -j $(JOBS) --target fin-friends
	tools/web/make-site.sh build build-web build-web/site

serve-web:
	@test -f build-web/site/index.html || { echo "No site yet: run make web"; exit 1; }
	@echo "Fin Friends on http://127.0.0.1:$(WEB_PORT)/"
	python3 -m http.server --bind 127.0.0.1 --directory build-web/site $(WEB_PORT)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build build-debug build-asan build-fuzz build-deb build-web
