var i, j: integer;
begin
  read(i, j);
  writeln(i, ' ', j);
end.
