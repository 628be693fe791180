# make run: install what the build needs (Debian packages), build, start Morva.
# make test: the same set-up, then every test through ctest.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

BUILD_PACKAGES = cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools qt6-l10n-tools \
	libgl-dev libcurl4-openssl-dev ca-certificates 7zip syslinux syslinux-common
TEST_PACKAGES = xorriso mtools dosfstools fdisk qemu-system-x86 python3 python3-pyftpdlib \
	binutils cpio gzip xvfb xauth openssl ca-certificates \
	fusefat
SUDO = $(if $(filter 0,$(shell id -u)),,sudo)

.PHONY: run test build deps test-deps clean screenshots boot-usb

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
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(if $(CI),-DLODESTRAP_WERROR=ON)
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/lodestrap

test: test-deps build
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
	rm -rf $(BUILD_DIR)
