{ Reading a cell below a negative lower bound: 201 on the line of the read. }
program err_index_read;
var s: array[-3..3] of integer;
  i, t: integer;
begin
  t := 0;
  for i := 3 downto -4 do
  begin
    writeln(i);
    t := t +
      s[i]
  end;
  writeln(t);
end.
