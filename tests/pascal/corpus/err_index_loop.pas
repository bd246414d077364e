{ The classic off-by-one: a loop to n + 1 over array[0..9]. }
program err_index_loop;
var z: array[0..9] of boolean;
  i: integer;
begin
  for i := 0 to 10 do
  begin
    z[i] := odd(i);
    write(z[i]:6)
  end;
  writeln;
end.
