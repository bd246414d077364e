var w: int64;
begin
  w := 4294967299;
  writeln(7:w);
end.
