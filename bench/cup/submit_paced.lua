-- SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
-- SPDX-License-Identifier: GPL-3.0-or-later
-- wrk script: like submit.lua, distinct results each once, but each
-- connection waits CUP_PACE_MS between its requests, so that a few
-- connections send a steady trickle (4 connections at 40 ms: about 100 a
-- second) beside another load.
local counter = 0

function setup(thread)
  thread:set("id", counter)
  counter = counter + 1
end

function init(args)
  local total = tonumber(os.getenv("CUP_THREADS"))
  pace = tonumber(os.getenv("CUP_PACE_MS"))
  paths = {}
  local n = 0
  for line in io.lines(os.getenv("CUP_ADDRESSES")) do
    if n % total == id then table.insert(paths, line) end
    n = n + 1
  end
  next_path = 1
end

function delay()
  return pace
end

function request()
  local path = paths[next_path]
  next_path = next_path % #paths + 1
  return wrk.format("GET", path)
end
