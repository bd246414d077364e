program lab1;
var
  m: array[1..5] of integer;
  x, temp: integer;
  isswap: boolean;
begin
  randomize;
  for x := 1 to 5 do 
    m[x] := random(4)+2;
  for x := 1 to 5 do 
    write(m[x]:5);
  writeln;
  repeat
    isswap := false;
    for x := 1 to 4 do
      if m[x] > m[x+1] then 
      begin
        temp := m[x];
        m[x] := m[x+1];
        m[x+1] := temp;
        isswap := true;
    end;
  until not(isswap);
  for x := 1 to 5 do 
    write(m[x]:5);
end.
