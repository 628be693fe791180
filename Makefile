# make run: install what the build needs (Debian packages), build, start Morva.
# make test: the same set-up, then every test through ctest.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

BUILD_PACKAGES = cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools qt6-l10n-tools \
	libgl-dev libcurl4-openssl-dev ca-certificates 7zip syslinux syslinux-common \
	grub-pc-bin grub-common
# The simulated system disk's partition window (FUSE).
BUILD_PACKAGES += libfuse3-dev
# The UEFI boot chain Morva carries: Debian's signed shim, MokManager and GRUB.
BUILD_PACKAGES += shim-signed shim-helpers-amd64-signed grub-efi-amd64-signed
# Japanese and Chinese glyphs for the window (Windows brings its own fonts).
BUILD_PACKAGES += fonts-wqy-microhei
# Qt's own translations (standard buttons and dialogs), embedded in both builds.
BUILD_PACKAGES += qt6-translations-l10n
TEST_PACKAGES = xorriso mtools dosfstools fdisk qemu-system-x86 python3 python3-pyftpdlib \
	binutils cpio gzip xvfb xauth openssl ca-certificates \
	fusefat fuse3 ntfs-3g ntfs-3g-dev
# Image-backed drives: loop devices, blkid, and sticks as sold (exFAT).
TEST_PACKAGES += mount util-linux exfatprogs
# UEFI boot tests: OVMF with Secure Boot, GRUB's EFI modules, signature listings.
TEST_PACKAGES += ovmf grub-efi-amd64-bin sbsigntool
# The Windows program's cross-build and Wine (tools/windows/build-deps.sh has the same list;
# python3-pil makes the icon).
WINDOWS_PACKAGES = mingw-w64 gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix \
	gcc-mingw-w64-i686 binutils-mingw-w64-x86-64 wine wine64 fonts-wine nasm gcc-multilib uuid-dev \
	dpkg-dev ninja-build perl xz-utils python3-pil
SUDO = $(if $(filter 0,$(shell id -u)),,sudo)

.PHONY: run test build deps test-deps clean screenshots boot-usb windows run-windows test-windows

deps:
	@missing=$$(for p in $(BUILD_PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

test-deps: deps
	@missing=$$(for p in $(TEST_PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi
	@# The boot test takes a kernel and busybox from their packages with apt-get download.
	@[ -n "$$(ls /var/lib/apt/lists/ 2>/dev/null | grep _Packages | head -1)" ] || $(SUDO) apt-get update

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(if $(CI),-DLODESTRAP_WERROR=ON) $(BUILD_OPTIONS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/lodestrap

# The Windows program comes first: the Wine tests (label "wine") run it.
test: test-deps windows
	$(MAKE) build BUILD_OPTIONS=-DLODESTRAP_WINDOWS_BUILD_DIR=$(CURDIR)/$(WIN_BUILD_DIR)
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The pages as PNG files in docs/, rendered under Xvfb.
screenshots: build
	xvfb-run -a -s "-screen 0 800x600x24" env QT_QPA_PLATFORM=xcb ./$(BUILD_DIR)/tests/screenshots/shoot_pages docs

# Boots what the program put on the default machine's USB drive E: in qemu.
boot-usb: test-deps
	@dpkg-query -W -f='$${Status}\n' qemu-system-gui 2>/dev/null | grep -q 'install ok installed' || \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends qemu-system-gui
	tools/boot-usb-drive.sh

clean:
	rm -rf $(BUILD_DIR) $(WIN_BUILD_DIR)

# The Windows program, cross-built: build-windows/Morva.exe. Its dependencies
# (Qt, curl, 7-Zip, SYSLINUX for Windows) are built once into a cache outside
# the clone by tools/windows/build-deps.sh.
WIN_BUILD_DIR ?= build-windows
WIN_JOBS ?= $(JOBS)
windows: deps
	@missing=$$(for p in $(WINDOWS_PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi
	JOBS=$(WIN_JOBS) tools/windows/build-deps.sh
	cmake -S . -B $(WIN_BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DLODESTRAP_PLATFORM=win32 \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake \
	  -DLODESTRAP_WIN_DEPS=$$(tools/windows/build-deps.sh --print-prefix) \
	  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
	  $(if $(CI),-DLODESTRAP_WERROR=ON)
	cmake --build $(WIN_BUILD_DIR) -j $(JOBS)
	@ls -l $(WIN_BUILD_DIR)/Morva.exe

# Morva.exe under Wine, on a machine like the default one: C: Wine's own, E: a
# removable drive on $(WIN_BUILD_DIR)/wine-machine/usb.
run-windows: windows
	tools/windows/wine-machine.sh setup $(WIN_BUILD_DIR)/wine-machine
	tools/windows/wine-machine.sh run $(WIN_BUILD_DIR)/wine-machine $(WIN_BUILD_DIR)/Morva.exe

# Only the tests under Wine (ctest label "wine"), run from the hosted build.
test-windows: test-deps windows
	$(MAKE) build BUILD_OPTIONS=-DLODESTRAP_WINDOWS_BUILD_DIR=$(CURDIR)/$(WIN_BUILD_DIR)
	cd $(BUILD_DIR) && ctest --output-on-failure -L wine
