-- SPDX-License-Identifier: GPL-3.0-or-later
-- wrk script: each thread sends its own share of the addresses in
-- CUP_ADDRESSES, each once, so every submission is a distinct result.
local threads = {}
local counter = 0

function setup(thread)
  thread:set("id", counter)
  counter = counter + 1
  table.insert(threads, thread)
end

function init(args)
  local total = tonumber(os.getenv("CUP_THREADS"))
  paths = {}
  local n = 0
  for line in io.lines(os.getenv("CUP_ADDRESSES")) do
    if n % total == id then table.insert(paths, line) end
    n = n + 1
  end
  next_path = 1
  wrapped = 0
end

function request()
  local path = paths[next_path]
  next_path = next_path + 1
  if next_path > #paths then
    next_path = 1
    wrapped = wrapped + 1
  end
  return wrk.format("GET", path)
end

function done(summary, latency, requests)
  for _, thread in ipairs(threads) do
    if thread:get("wrapped") > 0 then
      io.stderr:write("warning: a thread ran out of distinct addresses; raise CUP_COUNT\n")
    end
  end
end
