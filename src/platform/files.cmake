# settings file, file locations, failure log (sources added here)
